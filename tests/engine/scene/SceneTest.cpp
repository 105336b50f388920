// The scene: lifecycle calls, the frame order, deferred destruction, handles and lookups.
#include "engine/scene/Scene.h"

#include <functional>
#include <gtest/gtest.h>

#include "tests/badfiles/LogCapture.h"
#include "tests/engine/scene/SceneFixture.h"

namespace zc {
namespace {

using test::Probe;
using Log = std::vector<std::string>;

using SceneTest = test::SceneFixture;

// Empty components with no lifecycle hooks. Marker gives the type lookups something to find, and
// it shows that a class without frame calls adds nothing to the log. OtherMarker is not attached
// to an object, so a lookup for it must come back null.
struct Marker : Component {};
struct OtherMarker : Component {};

// Awake and OnEnable run inside AddComponent, so the log already holds them before a frame has
// run. Start waits for the first frame and comes once: two frames add one Start and two pairs of
// Update and LateUpdate, seven entries in all.
TEST_F(SceneTest, AwakeAndOnEnableAtCreationStartBeforeTheFirstUpdate) {
    GameObject& object = scene.CreateGameObject("A");
    object.AddComponent<Probe>(log, "a");
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
    RunFrames(2);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                        "a.LateUpdate"}));
}

TEST_F(SceneTest, InactiveObjectWakesOnItsFirstActivation) {
    GameObject& object = scene.CreateGameObject("A");
    // The object goes inactive before the probe is added. In the other order AddComponent would
    // wake the probe at once, and the empty log checked below could not hold.
    object.SetActive(false);
    object.AddComponent<Probe>(log, "a");
    RunFrames(1);
    EXPECT_TRUE(log.empty());
    object.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// A child's own flag and its effective state are separate. Switching the parent off leaves the
// child's ActiveSelf true but makes ActiveInHierarchy false, and that second state decides whether
// the child's components are enabled and take frame calls. Switching the parent on again therefore
// needs no call on the child.
TEST_F(SceneTest, DeactivatingAParentDisablesTheChildren) {
    GameObject& parent = scene.CreateGameObject("Parent");
    GameObject& child = scene.CreateGameObject("Child", &parent.GetTransform());
    child.AddComponent<Probe>(log, "child");
    RunFrames(1);
    log.clear();
    parent.SetActive(false);
    EXPECT_EQ(log, (Log{"child.OnDisable"}));
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    RunFrames(1);
    // The log is not cleared after the OnDisable entry, so a size of one means the frame added
    // nothing.
    EXPECT_EQ(log.size(), 1u) << "no frame calls while inactive";
    parent.SetActive(true);
    EXPECT_EQ(log.back(), "child.OnEnable");
}

// The frame between the two switches leaves no Update or LateUpdate in the log. Enabling again
// calls OnEnable at once, inside SetEnabled, and does not repeat Awake.
TEST_F(SceneTest, DisablingAComponentStopsItsFrameCalls) {
    Probe& probe = scene.CreateGameObject("A").AddComponent<Probe>(log, "a");
    RunFrames(1);
    log.clear();
    probe.SetEnabled(false);
    RunFrames(1);
    probe.SetEnabled(true);
    EXPECT_EQ(log, (Log{"a.OnDisable", "a.OnEnable"}));
}

// Destroys its target in Update; a later component reads the target in LateUpdate.
struct Destroyer : Component {
    GameObjectRef target;
    // The Update pass ends before the LateUpdate pass begins, so the target is already marked
    // destroyed when a Reader looks at it in the same frame, whatever the order of the two
    // objects.
    void Update() override { GetGameObject().GetScene().Destroy(target.Get()); }
};
struct Reader : Component {
    GameObjectRef target;
    // Stays empty if the handle no longer resolves in LateUpdate, so the test can tell a dead
    // handle from a destroyed object that is still readable.
    std::string seen;
    void LateUpdate() override {
        if (GameObject* object = target.Get())
            seen = object->Name() + (object->IsDestroyed() ? " (destroyed)" : "");
    }
};

// Victim is created before the Destroyer's object, so it gets its own Update first and is
// destroyed later in the same pass. That is why victim.Update is in the expected log while
// victim.LateUpdate is not.
TEST_F(SceneTest, DestroyedObjectStaysReadableUntilTheEndOfTheFrame) {
    GameObject& victim = scene.CreateGameObject("Victim");
    victim.AddComponent<Probe>(log, "victim");
    GameObject& child = scene.CreateGameObject("Child", &victim.GetTransform());
    GameObjectRef childRef = child.Ref();
    scene.CreateGameObject("D").AddComponent<Destroyer>().target = victim.Ref();
    Reader& reader = scene.CreateGameObject("R").AddComponent<Reader>();
    reader.target = victim.Ref();
    RunFrames(1);
    EXPECT_EQ(reader.seen, "Victim (destroyed)");
    EXPECT_EQ(log, (Log{"victim.Awake", "victim.OnEnable", "victim.Start", "victim.Update",
                        "victim.OnDisable", "victim.OnDestroy"}))
        << "no LateUpdate after Destroy; OnDestroy at the end of the frame";
    EXPECT_FALSE(reader.target.IsAlive());
    EXPECT_FALSE(childRef.IsAlive()) << "descendants go with it";
    EXPECT_EQ(scene.Find("Victim"), nullptr);
    // The Destroyer's and the Reader's objects remain; Victim and its child are gone.
    EXPECT_EQ(scene.ObjectCount(), 2u);
}

// Whichever is destroyed first, the child is reached twice: by its own Destroy call and through
// its parent. It must still end once, so the two passes of the loop give two OnDestroy entries,
// not four. FlushDestroyed carries out the pending destruction without a frame, so the second pass
// starts from an empty scene.
TEST_F(SceneTest, DestroyingParentAndChildInOneFrameInEitherOrder) {
    for (bool parentFirst : {true, false}) {
        GameObject& parent = scene.CreateGameObject("Parent");
        GameObject& child = scene.CreateGameObject("Child", &parent.GetTransform());
        child.AddComponent<Probe>(log, "child");
        scene.Destroy(parentFirst ? &parent : &child);
        scene.Destroy(parentFirst ? &child : &parent);
        scene.FlushDestroyed();
        EXPECT_EQ(scene.ObjectCount(), 0u);
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "child.OnDestroy"), 2);
}

TEST_F(SceneTest, ARecycledObjectStartsAfreshAndTheOldHandleStaysDead) {
    // Switched on before the objects are made and destroyed, so that their memory is kept as
    // spares for later creations.
    scene.SetRecyclesObjects(true);
    // From here to the SetActive call, the object is moved away from the state of a new one in
    // each property checked later: name, tag, layer, position, scale, child, component and active
    // flag. A value that survived recycling would then show up in the checks on the reused object.
    GameObject& old = scene.CreateGameObject("A name longer than a short string");
    old.SetTag("Enemy");
    old.SetLayer(5);
    old.GetTransform().SetLocalPosition({1, 2, 3});
    old.GetTransform().SetLocalScale({2, 2, 2});
    scene.CreateGameObject("Child", &old.GetTransform());
    old.AddComponent<Probe>(log, "old");
    old.SetActive(false);
    GameObjectRef oldRef = old.Ref();
    // The address is kept as a plain pointer, since the handle stops resolving once the object is
    // flushed. It is used only for comparison with the next object.
    GameObject* oldAddress = &old;
    scene.Destroy(&old);
    scene.FlushDestroyed();

    // Children end before their parent, so the parent is the newest spare and comes back first.
    GameObject& reused = scene.CreateGameObject("B");
    // An assertion rather than an expectation: if another piece of memory came back, the checks
    // below would look at an ordinary new object and prove nothing about recycling.
    ASSERT_EQ(&reused, oldAddress) << "the destroyed object's memory serves again";
    EXPECT_FALSE(oldRef.IsAlive());
    EXPECT_EQ(reused.Name(), "B");
    EXPECT_EQ(reused.Tag(), "");
    EXPECT_EQ(reused.Layer(), 0);
    EXPECT_TRUE(reused.ActiveSelf());
    EXPECT_TRUE(reused.ActiveInHierarchy());
    EXPECT_FALSE(reused.IsDestroyed());
    EXPECT_TRUE(reused.Components().empty());
    EXPECT_EQ(reused.GetTransform().ChildCount(), 0);
    EXPECT_EQ(reused.GetTransform().Parent(), nullptr);
    EXPECT_EQ(reused.GetTransform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(reused.GetTransform().LocalScale(), glm::vec3(1));
    // The world position is checked as well as the local one, so that neither the old placement at
    // (1, 2, 3) nor a result worked out from it can linger.
    EXPECT_EQ(reused.GetTransform().Position(), glm::vec3(0));
    EXPECT_EQ(&reused.GetTransform().GetGameObject(), &reused);
    EXPECT_EQ(scene.Find("B"), &reused);
    EXPECT_EQ(std::count(log.begin(), log.end(), "old.OnDestroy"), 1) << "its components ended once";
}

// The parent is only marked as destroyed when the other object is moved under it. SetParent must
// pass that mark down the whole moved subtree at once, because the grandchild is expected to read
// as destroyed before the flush. The flush then removes all three objects and ends the
// grandchild's probe once.
TEST_F(SceneTest, ObjectMovedUnderADestroyedParentIsDestroyedWithIt) {
    GameObject& parent = scene.CreateGameObject("Parent");
    GameObject& moved = scene.CreateGameObject("Moved");
    GameObject& grandchild = scene.CreateGameObject("Grandchild", &moved.GetTransform());
    grandchild.AddComponent<Probe>(log, "grandchild");
    scene.Destroy(&parent);
    moved.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_TRUE(moved.IsDestroyed());
    EXPECT_TRUE(grandchild.IsDestroyed()) << "destruction reads the same at every depth";
    scene.FlushDestroyed();
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "grandchild.OnDestroy"), 1);
}

// A destroyed component disappears from GetComponent at once, while a handle to it still resolves
// until the frame ends. The probe was destroyed before its first frame, so its log goes from
// OnEnable to OnDisable with no Start or Update between.
TEST_F(SceneTest, DestroyingAComponentLeavesItsObject) {
    GameObject& object = scene.CreateGameObject("A");
    Probe& probe = object.AddComponent<Probe>(log, "a");
    ComponentRef<Probe> ref(&probe);
    scene.Destroy(&probe);
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(ref.Get(), &probe) << "readable until the end of the frame";
    RunFrames(1);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(GameObjectRef(&object).IsAlive());
}

// Both handles carry the same slot index, so the index alone cannot tell them apart. The old
// handle must neither resolve to the new object nor compare equal to its handle, or code that held
// on to First would silently act on Second.
TEST_F(SceneTest, HandlesOfAReusedSlotDoNotMatch) {
    GameObject& first = scene.CreateGameObject("First");
    GameObjectRef old = first.Ref();
    scene.Destroy(&first);
    scene.FlushDestroyed();
    GameObject& second = scene.CreateGameObject("Second");
    EXPECT_EQ(second.Id().index, old.Id().index) << "the slot is reused";
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_FALSE(old == second.Ref());
    EXPECT_EQ(second.Ref().Get(), &second);
}

// Reissue gives a living object a new identity. Until the frame ends the old handle resolves and
// the returned one does not; afterwards it is the other way round. At no time do both resolve, so
// a holder of the old handle sees the same thing as if the object had been destroyed.
TEST_F(SceneTest, AReissuedObjectKeepsItsComponentsButOldHandlesDieAtTheFrameEnd) {
    GameObject& kept = scene.CreateGameObject("Kept");
    Probe& probe = kept.AddComponent<Probe>(log, "kept");
    GameObjectRef old = kept.Ref();
    ComponentRef<Probe> oldProbe(&probe);
    kept.SetActive(false);
    GameObjectRef renewed = scene.Reissue(kept);
    EXPECT_EQ(old.Get(), &kept) << "readable until the end of the frame, as a destroyed one";
    EXPECT_EQ(renewed.Get(), nullptr);
    RunFrames(1);
    EXPECT_EQ(old.Get(), nullptr);
    // Component handles taken before the reissue die together with the object's, although the
    // component itself stays attached at the same address. A handle made from the component
    // afterwards resolves again.
    EXPECT_EQ(oldProbe.Get(), nullptr);
    EXPECT_EQ(renewed.Get(), &kept);
    EXPECT_TRUE(renewed == kept.Ref());
    EXPECT_EQ(ComponentRef<Probe>(&probe).Get(), &probe);
    EXPECT_EQ(kept.GetComponent<Probe>(), &probe);
    // Reissuing an object destroyed in the same frame leaves it to go.
    GameObjectRef current = kept.Ref();
    scene.Reissue(kept);
    scene.Destroy(&kept);
    RunFrames(1);
    EXPECT_EQ(current.Get(), nullptr);
}

TEST_F(SceneTest, HandlesResolveInTheCurrentSceneAndAgainWhenItEnds) {
    GameObjectRef outer = scene.CreateGameObject("Outer").Ref();
    {
        // Constructing a scene makes it the current one, and its end at the closing brace makes
        // the earlier scene current again. Handles resolve against the current scene, so outer
        // gives null in between although its object is alive all the time.
        Scene inner;
        EXPECT_EQ(Scene::Current(), &inner);
        EXPECT_EQ(outer.Get(), nullptr) << "an object of another scene";
        GameObjectRef own = inner.CreateGameObject("Own").Ref();
        EXPECT_EQ(own->Name(), "Own");
    }
    EXPECT_EQ(Scene::Current(), &scene);
    ASSERT_NE(outer.Get(), nullptr);
    EXPECT_EQ(outer->Name(), "Outer");
}

// Adds a probe to its own object during its first Update.
struct Spawner : Component {
    // Must be set before the first frame, because Update dereferences it without a check.
    Log* log = nullptr;
    void Update() override {
        // The lookup keeps this to one probe: from the second Update on, the object already has
        // it.
        if (!GetGameObject().GetComponent<Probe>()) GetGameObject().AddComponent<Probe>(*log, "late");
    }
};

// The added probe wakes inside the running Update pass but takes no further part in that frame,
// not even in LateUpdate. Its Start comes in the next frame, ahead of its first Update.
TEST_F(SceneTest, ComponentsAddedDuringUpdateStartNextFrame) {
    scene.CreateGameObject("A").AddComponent<Spawner>().log = &log;
    RunFrames(1);
    EXPECT_EQ(log, (Log{"late.Awake", "late.OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(log, (Log{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

// Takes only the fixed step, so it is never listed for Update and LateUpdate.
struct FixedOnly : Component {
    Log* log = nullptr;
    void FixedUpdate() override { log->push_back("fixed.FixedUpdate"); }
};

// Four classes are mixed to show that each pass reaches only the components that override its
// hook. Marker objects leave no entry, FixedOnly appears once in the fixed step, and the probes
// appear in Update and LateUpdate. D comes back before E is made, so it still runs ahead of E, and
// it gets no second Start.
TEST_F(SceneTest, FrameCallsReachOnlyTheClassesThatHaveThemInCreationOrder) {
    scene.CreateGameObject("Plain").AddComponent<Marker>();
    scene.CreateGameObject("B").AddComponent<Probe>(log, "b");
    scene.CreateGameObject("Fixed").AddComponent<FixedOnly>().log = &log;
    GameObject& d = scene.CreateGameObject("D");
    d.AddComponent<Probe>(log, "d");
    // A frame of 0.02 seconds holds one fixed step, which is why the final log has a single
    // fixed.FixedUpdate.
    RunFrames(2, 0.02f);
    log.clear();
    d.SetActive(false); // an active object leaves and comes back between frames
    RunFrames(1, 0.02f);
    d.SetActive(true);
    scene.CreateGameObject("LatePlain").AddComponent<Marker>(); // classes already seen, added later
    scene.CreateGameObject("E").AddComponent<Probe>(log, "e");
    // Drops the OnDisable, OnEnable and Awake entries made while the scene was changed, leaving
    // only the calls of the next frame.
    log.clear();
    RunFrames(1, 0.02f);
    EXPECT_EQ(log, (Log{"e.Start", "fixed.FixedUpdate", "b.Update", "d.Update", "e.Update", "b.LateUpdate",
                        "d.LateUpdate", "e.LateUpdate"}));
}

// Switches its object's pooled partner on in its Update.
struct Reviver : Component {
    // Null until the test sets it, so the Reviver can run from the first frame without doing
    // anything.
    GameObject* pooled = nullptr;
    void Update() override {
        // Asks for the object's own flag, so a partner that is already on is left alone in later
        // frames.
        if (pooled && !pooled->ActiveSelf()) pooled->SetActive(true);
    }
};

// An object taken again from a pool takes its frame calls as a newly made one would: after the
// components made since its last use, and not in the frame it comes back in (whatever its old
// place), without a second Start. Otherwise a battle plays differently once the pools are full.
TEST_F(SceneTest, AReenabledComponentTakesItsTurnAsANewOneWould) {
    Reviver& reviver = scene.CreateGameObject("Reviver").AddComponent<Reviver>();
    GameObject& pooled = scene.CreateGameObject("Pooled");
    pooled.AddComponent<Probe>(log, "pooled");
    RunFrames(1);
    pooled.SetActive(false);
    scene.CreateGameObject("Later").AddComponent<Probe>(log, "later");
    RunFrames(1);
    log.clear();
    // Switched on between frames, after Later was made. Pooled was created first, yet its Update
    // now follows later.Update, and it takes part in this very frame.
    pooled.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(log, (Log{"pooled.OnEnable", "later.Update", "pooled.Update", "later.LateUpdate",
                        "pooled.LateUpdate"}));

    pooled.SetActive(false);
    reviver.pooled = &pooled; // listed before it: switches it on in the middle of the Update pass
    log.clear();
    RunFrames(1);
    // Switched on during the pass, pooled gets OnEnable at once but neither Update nor LateUpdate
    // in this frame. In the next frame it runs after later again.
    EXPECT_EQ(log, (Log{"pooled.OnEnable", "later.Update", "later.LateUpdate"}));
    log.clear();
    RunFrames(1);
    EXPECT_EQ(log, (Log{"later.Update", "pooled.Update", "later.LateUpdate", "pooled.LateUpdate"}));
}

// A pool's object made ahead, inactive, plays from its first activation as one made at that moment:
// after everything made before, also when it is switched on in the middle of the Update pass. A
// plain inactive object keeps the turn of its creation.
TEST_F(SceneTest, AnObjectMadeAheadTakesTheTurnOfOneMadeAtItsFirstActivation) {
    Reviver& reviver = scene.CreateGameObject("Reviver").AddComponent<Reviver>();
    auto inactive = [&](const char* name, Transform* parent = nullptr) -> GameObject& {
        GameObject& object = scene.CreateGameObject(name, parent);
        // The object is switched off before its probe is added, so the probe does not wake here
        // and its first activation is still to come.
        object.SetActive(false);
        object.AddComponent<Probe>(log, name);
        return object;
    };
    GameObject& plain = inactive("plain");
    GameObject& ahead = inactive("ahead");
    // The child is active itself but sits below an inactive object, so it does not wake either.
    // Activating ahead wakes both, and the child takes its turn directly after its parent.
    scene.CreateGameObject("child", &ahead.GetTransform()).AddComponent<Probe>(log, "child");
    scene.MarkMadeAhead(ahead);
    GameObject& second = inactive("second");
    scene.MarkMadeAhead(second);
    scene.CreateGameObject("later").AddComponent<Probe>(log, "later");
    RunFrames(1);
    log.clear();

    plain.SetActive(true);
    ahead.SetActive(true);
    RunFrames(1);
    // Awake, OnEnable and Start follow the order of activation. In Update, plain runs before later
    // because it keeps its place from creation, while ahead and child run after later although
    // they were made before it.
    EXPECT_EQ(log, (Log{"plain.Awake", "plain.OnEnable", "ahead.Awake", "ahead.OnEnable", "child.Awake",
                        "child.OnEnable", "plain.Start", "ahead.Start", "child.Start", "plain.Update",
                        "later.Update", "ahead.Update", "child.Update", "plain.LateUpdate",
                        "later.LateUpdate", "ahead.LateUpdate", "child.LateUpdate"}));

    reviver.pooled = &second; // listed before it: switches it on in the middle of the Update pass
    log.clear();
    RunFrames(1);
    // Activated in the middle of the pass, second wakes in this frame but has no Start, Update or
    // LateUpdate yet. All three come in the next frame, with its Update behind those of ahead and
    // child.
    EXPECT_EQ(log, (Log{"second.Awake", "second.OnEnable", "plain.Update", "later.Update", "ahead.Update",
                        "child.Update", "plain.LateUpdate", "later.LateUpdate", "ahead.LateUpdate",
                        "child.LateUpdate"}));
    log.clear();
    RunFrames(1);
    EXPECT_EQ(log, (Log{"second.Start", "plain.Update", "later.Update", "ahead.Update", "child.Update",
                        "second.Update", "plain.LateUpdate", "later.LateUpdate", "ahead.LateUpdate",
                        "child.LateUpdate", "second.LateUpdate"}));
}

TEST_F(SceneTest, WaitingComponentsStartWhenTheyBecomeReadyInTheOrderTheyWoke) {
    // Pooled objects wake and go inactive before their first frame, then wait any number of frames.
    GameObject& pool = scene.CreateGameObject("Pool");
    GameObject& first = scene.CreateGameObject("First", &pool.GetTransform());
    first.AddComponent<Probe>(log, "first");
    GameObject& second = scene.CreateGameObject("Second");
    Probe& secondProbe = second.AddComponent<Probe>(log, "second");
    GameObject& third = scene.CreateGameObject("Third");
    third.AddComponent<Probe>(log, "third");
    // The three probes are held back in three different ways: by an inactive parent, by a disabled
    // component and by an inactive object. None may receive Start during the five frames that
    // follow, and none may lose its place in the waiting order.
    pool.SetActive(false);
    secondProbe.SetEnabled(false);
    third.SetActive(false);
    RunFrames(5);
    log.clear();
    third.SetActive(true); // woken last, made ready first
    secondProbe.SetEnabled(true);
    pool.SetActive(true);
    RunFrames(1);
    // OnEnable follows the order of the calls above: third, second, first. Start goes by the order
    // in which the probes woke: first, second, third. Update and LateUpdate follow that same
    // order.
    EXPECT_EQ(log, (Log{"third.OnEnable", "second.OnEnable", "first.OnEnable", "first.Start", "second.Start",
                        "third.Start", "first.Update", "second.Update", "third.Update", "first.LateUpdate",
                        "second.LateUpdate", "third.LateUpdate"}));
}

// Records every phase of the frame in one log.
struct PhaseSystem : SceneSystem {
    Log* log;
    explicit PhaseSystem(Log& l) : log(&l) {}
    void OnInput(Scene&) override { log->push_back("input"); }
    void OnFixedStep(Scene&, float) override { log->push_back("physics"); }
    void OnAnimate(Scene&) override { log->push_back("animation"); }
    void OnRender(Scene&) override { log->push_back("render"); }
    void OnAfterRender(Scene&) override { log->push_back("after render"); }
};
struct DestroyNote : Component {
    Log* log = nullptr;
    void OnDestroy() override { log->push_back("OnDestroy"); }
};
struct PhaseComponent : Component {
    Log* log = nullptr;
    // True means the one-time work in Update is done or not wanted. A test sets it to true to hold
    // that work back and to false to let it run in the next Update.
    bool armed = false;
    GameObjectRef victim;
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
    void Update() override {
        log->push_back("Update");
        if (armed) return;
        armed = true;
        // The coroutine, the tween and the destruction are all begun in one Update, so the rest of
        // that frame shows when each of them takes effect.
        StartCoroutine(Resume());
        TweenFloat(0, 1, 1, [this](float) { log->push_back("tween"); });
        GetGameObject().GetScene().Destroy(victim.Get());
    }
    Coroutine Resume() {
        // Nothing is logged before this wait, so the word appears only when the coroutine resumes
        // in a later frame.
        co_await Wait::NextFrame();
        log->push_back("coroutine");
    }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

TEST_F(SceneTest, FrameRunsItsPhasesInOrder) {
    scene.AddSystem<PhaseSystem>(log);
    PhaseComponent& c = scene.CreateGameObject("A").AddComponent<PhaseComponent>();
    c.log = &log;
    // Holds back the one-time work during the first frame, which serves only to get Start out of
    // the way. The second frame then shows nothing but the regular phases and the work begun in
    // it.
    c.armed = true;
    GameObject& victim = scene.CreateGameObject("Victim");
    victim.AddComponent<DestroyNote>().log = &log;
    c.victim = victim.Ref();
    scene.Frame(0.02f); // Start and one fixed step
    c.armed = false;
    log.clear();
    RunFrames(1, 0.02f); // arms the coroutine, the tween and the destruction
    // The tween already runs in the frame that created it, after Update and before the animation
    // phase. The coroutine is absent because it waits for the next frame. The victim's OnDestroy
    // comes last, after both render phases.
    EXPECT_EQ(log, (Log{"input", "FixedUpdate", "physics", "Update", "tween", "animation", "LateUpdate",
                        "render", "after render", "OnDestroy"}));
}

TEST_F(SceneTest, CoroutinesResumeAfterUpdateAndBeforeTweens) {
    PhaseComponent& c = scene.CreateGameObject("A").AddComponent<PhaseComponent>();
    c.log = &log;
    c.armed = true;
    // A frame of 0.001 seconds is far shorter than a fixed step, so two of them leave no
    // FixedUpdate in the expected log.
    scene.Frame(0.001f);
    c.StartCoroutine(c.Resume());
    TweenFloat(0, 1, 1, [&](float) { log.push_back("tween"); });
    log.clear();
    scene.Frame(0.001f);
    EXPECT_EQ(log, (Log{"Update", "coroutine", "tween", "LateUpdate"}));
}

// Real time is capped at a third of a second first and scaled afterwards. One real second at scale
// 2 gives an unscaled delta of 1/3 and a scaled one of 2/3. Fixed steps of 0.02 seconds are taken
// from the scaled time: 2/3 holds 33 of them, and scale 0 gives none. The cap does not limit the
// scaled result, so 0.1 seconds at scale 10 gives a full second and 50 steps.
TEST_F(SceneTest, DeltaTimeIsCappedAndScaled) {
    struct Case {
        float real, scale, delta, unscaled;
        int fixedSteps;
    };
    for (Case c :
         {Case{0.1f, 1, 0.1f, 0.1f, 5}, Case{1.0f, 1, 1 / 3.0f, 1 / 3.0f, 16},
          Case{1.0f, 2, 2 / 3.0f, 1 / 3.0f, 33}, Case{0.1f, 0, 0, 0.1f, 0}, Case{0.1f, 10, 1.0f, 0.1f, 50}}) {
        Scene local;
        // The reset comes before SetTimeScale, so each case starts afresh and then runs at its own
        // scale.
        Time::Reset();
        Time::SetTimeScale(c.scale);
        int steps = 0;
        struct Counter : SceneSystem {
            int* steps;
            explicit Counter(int& s) : steps(&s) {}
            void OnFixedStep(Scene&, float) override { ++*steps; }
        };
        local.AddSystem<Counter>(steps);
        local.Frame(c.real);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), c.delta) << "real " << c.real << " scale " << c.scale;
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), c.unscaled);
        // One step of tolerance, because adding up float fractions of a second can land just short
        // of or just past a step's boundary.
        EXPECT_NEAR(steps, c.fixedSteps, 1) << "real " << c.real << " scale " << c.scale;
    }
}

// The lookup leaves out inactive objects unless true is passed. The free functions search the
// current scene, which here is the fixture's, so they agree with the member calls. After the
// Destroy only the hidden marker is left, and the plain lookup finds nothing even before the frame
// ends.
TEST_F(SceneTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    GameObject& hidden = scene.CreateGameObject("Hidden");
    hidden.SetActive(false);
    Marker& inactive = hidden.AddComponent<Marker>();
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Marker>(true), &inactive);
    Marker& active = scene.CreateGameObject("Shown").AddComponent<Marker>();
    EXPECT_EQ(FindObjectOfType<Marker>(), &active);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_EQ(scene.FindObjectOfType<OtherMarker>(true), nullptr);
    scene.Destroy(&active.GetGameObject());
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), nullptr) << "a destroyed object is no longer found";
}

TEST_F(SceneTest, FindWithTagAndByPath) {
    GameObject& canvas = scene.CreateGameObject("UpCanvas_0");
    canvas.SetTag("UpCanvas_0");
    GameObject& menu = scene.CreateGameObject("MainMenu", &canvas.GetTransform());
    GameObject& button = scene.CreateGameObject("StartGameBtn", &menu.GetTransform());
    // Makes the button inactive through its parent, so the path lookup below has to pass through
    // an inactive object to reach it.
    menu.SetActive(false);
    GameObject& tagged = scene.CreateGameObject("Pool");
    tagged.SetTag("InstantiateObj");
    EXPECT_EQ(scene.FindWithTag("UpCanvas_0"), &canvas);
    EXPECT_EQ(scene.FindWithTag("InstantiateObj"), &tagged);
    EXPECT_EQ(scene.FindWithTag("Missing"), nullptr);
    EXPECT_EQ(scene.Find("UpCanvas_0/MainMenu/StartGameBtn"), &button)
        << "inactive objects are found by path";
    EXPECT_EQ(scene.Find("UpCanvas_0"), &canvas);
    EXPECT_EQ(scene.Find("UpCanvas_0/Missing"), nullptr);
    EXPECT_EQ(scene.Find("MainMenu"), nullptr) << "paths start at a root";
    // Path gives back the same string that Find accepts, so a path taken from an object can be
    // used to look it up.
    EXPECT_EQ(button.GetTransform().Path(), "UpCanvas_0/MainMenu/StartGameBtn");
}

TEST_F(SceneTest, RootsKeepCreationOrderThroughReparentingAndDestruction) {
    GameObject& a = scene.CreateGameObject("A");
    GameObject& b = scene.CreateGameObject("Twin");
    GameObject& c = scene.CreateGameObject("C");
    GameObject& twin = scene.CreateGameObject("Twin");
    GameObject& leaf = scene.CreateGameObject("Leaf", &twin.GetTransform());
    // The first Twin is now a child of A and so no longer a root, which leaves the later Twin as
    // the one that Find returns.
    b.GetTransform().SetParent(&a.GetTransform());
    EXPECT_EQ(scene.Roots(), (std::vector<GameObject*>{&a, &c, &twin}));
    EXPECT_EQ(scene.Find("Twin"), &twin);
    b.GetTransform().SetParent(nullptr);
    // The object returns between A and C, its place by creation, and is not appended to the end.
    EXPECT_EQ(scene.Roots(), (std::vector<GameObject*>{&a, &b, &c, &twin})) << "back in creation order";
    EXPECT_EQ(scene.Find("Twin"), &b) << "the first created root of the name";
    // The first Twin has no child called Leaf, so the search must not stop at the first root whose
    // name matches; it goes on to the second.
    EXPECT_EQ(scene.Find("Twin/Leaf"), &leaf) << "a later root of the name that holds the path";
    scene.Destroy(&c);
    scene.FlushDestroyed();
    EXPECT_EQ(scene.Roots(), (std::vector<GameObject*>{&a, &b, &twin}));
}

// A caller's mistake is named in the log and changes nothing; the frame's bookkeeping check stays sound.
TEST_F(SceneTest, CallerMistakesAreLoggedAndChangeNothing) {
    GameObject& object = scene.CreateGameObject("Object");
    object.SetLayer(5);
    const struct {
        const char* mistake;
        // The null arguments in the table are cast because Destroy takes both an object and a
        // component pointer, and a bare nullptr would not choose between them. The layers 32 and
        // -1 lie just outside either end of the range 0..31.
        std::function<void()> make;
        const char* logged;
    } cases[] = {
        {"destroy no object", [&] { scene.Destroy(static_cast<GameObject*>(nullptr)); },
         "Destroy: no object"},
        {"destroy no component", [&] { scene.Destroy(static_cast<Component*>(nullptr)); },
         "Destroy: no component"},
        {"layer past the mask", [&] { object.SetLayer(32); }, "0..31"},
        {"negative layer", [&] { object.SetLayer(-1); }, "0..31"},
    };
    for (const auto& c : cases) {
        // Hides the fixture's log inside the loop. A new capture for each case keeps one case's
        // message from satisfying the next.
        badfiles::LogCapture log;
        c.make();
        EXPECT_NE(log.text.find(c.logged), std::string::npos) << c.mistake << ": " << log.text;
        EXPECT_EQ(object.Layer(), 5) << c.mistake;
        // Destruction is carried out at the end of a frame, so a frame must pass before the object
        // count can show that nothing was queued by mistake.
        RunFrames(1);
        EXPECT_EQ(scene.ObjectCount(), 1u) << c.mistake;
        EXPECT_EQ(scene.Validate(), "") << c.mistake;
    }
}

// A plain TEST without the fixture, since the fixture owns a scene that would be current. The
// assertion makes sure no other scene is current either. Both lookups must then return an empty
// result and log the reason, not fail.
TEST(SceneLookups, WithoutASceneFindNothingAndSayWhy) {
    ASSERT_EQ(Scene::Current(), nullptr);
    badfiles::LogCapture log;
    EXPECT_EQ(FindObjectOfType<Transform>(), nullptr);
    EXPECT_TRUE(FindObjectsOfType<Transform>().empty());
    EXPECT_NE(log.text.find("no scene is current"), std::string::npos) << log.text;
}

} // namespace
} // namespace zc
