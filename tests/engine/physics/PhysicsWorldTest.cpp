// Trigger contacts, body movement and queries of the physics world, run through real scene frames.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace zc {
namespace {

/// Records the names of the colliders that entered, and runs an optional reaction.
class TriggerLog : public Component {
public:
    // Filled in callback order with one entry per call, so a name that appears twice means two
    // separate enters.
    std::vector<std::string> entered;
    std::function<void(Collider2D&)> react;
    void OnTriggerEnter2D(Collider2D& other) override {
        entered.push_back(other.GetGameObject().Name());
        // Runs after the name is stored, so an enter stays recorded even when the reaction
        // deactivates or destroys either object.
        if (react) react(other);
    }
};

// None adds no Rigidbody2D at all, leaving a bare collider, which is a different case from a body
// of type Static.
enum class Body { None, Kinematic, Static };

/// A scene with a physics world and helpers to place shapes in it.
struct Stage {
    explicit Stage(PhysicsWorldDef def = {}) : world(scene.AddSystem<PhysicsWorld>(def)) {}

    GameObject& Circle(std::string name, glm::vec2 at, float radius, Body body = Body::None) {
        GameObject& object = Place(std::move(name), at, body);
        object.AddComponent<CircleCollider2D>().radius = radius;
        return object;
    }
    GameObject& Box(std::string name, glm::vec2 at, glm::vec2 size, Body body = Body::None) {
        GameObject& object = Place(std::move(name), at, body);
        object.AddComponent<BoxCollider2D>().size = size;
        return object;
    }
    // The position and the body are set before the caller adds a collider, so a shape never exists
    // here at a default position first.
    GameObject& Place(std::string name, glm::vec2 at, Body body) {
        GameObject& object = scene.CreateGameObject(std::move(name));
        object.GetTransform().SetPosition(glm::vec3(at, 0));
        if (body != Body::None) {
            object.AddComponent<Rigidbody2D>().bodyType =
                body == Body::Static ? RigidbodyType2D::Static : RigidbodyType2D::Kinematic;
        }
        return object;
    }
    void Step(int steps = 1) {
        // Each frame lasts exactly one fixed step of 0.02 seconds, so a count of steps translates
        // directly into distance: velocity 5 moves 0.1 per step.
        for (int i = 0; i < steps; ++i)
            scene.Frame(Time::FixedDeltaTime());
    }

    // Members are initialised in the order they are declared, so the clock is reset before the
    // scene and the world are built. The comma expression only gives the reset a place in that
    // order; moving this member below scene would run it too late.
    bool timeReset = (Time::Reset(), true);
    Scene scene;
    // Bound to the system that the scene creates, so scene must stay declared above it.
    PhysicsWorld& world;
};

// Keeps the order of the input, so comparing the result with a list also checks the order of a
// query. The pointers must not be null.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (Collider2D* c : colliders)
        names.push_back(c->GetGameObject().Name());
    return names;
}

using NameList = std::vector<std::string>;

TEST(PhysicsWorld, EntersOncePerOverlapAndAgainAfterSeparating) {
    Stage stage;
    auto& gateLog = stage.Box("Gate", {0, 0}, {2, 2}).AddComponent<TriggerLog>();
    GameObject& drop = stage.Circle("Drop", {0, 5}, 0.25f, Body::Kinematic);
    auto& dropLog = drop.AddComponent<TriggerLog>();
    Rigidbody2D& body = *drop.GetComponent<Rigidbody2D>();
    body.velocity = {0, -5}; // 0.1 per step

    // 60 steps of 0.1 take the drop from y = 5 to -1. It first touches near y = 1.25, the gate's
    // top at 1 plus the radius 0.25, and still overlaps at the end, so the many steps of overlap
    // must yield one enter.
    stage.Step(60); // falls into the gate and stays in it
    EXPECT_EQ(gateLog.entered, NameList{"Drop"});
    EXPECT_EQ(dropLog.entered, NameList{"Gate"});
    EXPECT_EQ(stage.world.ContactCount(), 1u);
    EXPECT_NEAR(drop.GetTransform().Position().y, -1, 1e-3f);

    // Another 40 steps reach y = -5, well below the last touching height of -1.25.
    stage.Step(40); // out below
    EXPECT_EQ(stage.world.ContactCount(), 0u);
    body.velocity = {0, 5};
    // The way back ends at y = -1, inside the gate again, which counts as a second contact.
    stage.Step(40); // back in
    EXPECT_EQ(gateLog.entered, (NameList{"Drop", "Drop"}));
    EXPECT_EQ(dropLog.entered, (NameList{"Gate", "Gate"}));
}

TEST(PhysicsWorld, ReportsOnlyPairsWithAMovingBodyAndATrigger) {
    struct Case {
        const char* name;
        Body first, second;
        bool firstTrigger, secondTrigger;
        bool reports;
    };
    const Case cases[] = {
        {"static colliders", Body::None, Body::None, true, true, false},
        {"static body and collider", Body::Static, Body::None, true, true, false},
        {"two static bodies", Body::Static, Body::Static, true, true, false},
        {"kinematic and collider", Body::Kinematic, Body::None, true, true, true},
        {"two kinematic bodies", Body::Kinematic, Body::Kinematic, true, true, true},
        {"one trigger", Body::None, Body::Kinematic, false, true, true},
        {"no trigger", Body::Kinematic, Body::None, false, false, false},
    };
    for (const Case& c : cases) {
        Stage stage;
        GameObject& a = stage.Circle("A", {0, 0}, 1, c.first);
        // The box spans x from 0.5 to 1.5 and the circle reaches x = 1, so the shapes overlap in
        // every case; only the bodies and trigger flags decide whether an enter is reported.
        GameObject& b = stage.Box("B", {1, 0}, {1, 1}, c.second);
        a.GetComponent<Collider2D>()->isTrigger = c.firstTrigger;
        b.GetComponent<Collider2D>()->isTrigger = c.secondTrigger;
        auto& logA = a.AddComponent<TriggerLog>();
        auto& logB = b.AddComponent<TriggerLog>();
        // Three steps rather than one, so a size of 1 also shows that a lasting overlap is not
        // reported again.
        stage.Step(3);
        EXPECT_EQ(logA.entered.size(), c.reports ? 1u : 0u) << c.name;
        EXPECT_EQ(logB.entered.size(), c.reports ? 1u : 0u) << c.name;
    }
}

TEST(PhysicsWorld, CollidersBelowABodyActForIt) {
    Stage stage;
    stage.Box("Gate", {0, 0}, {2, 2});
    // The ship has a body but no collider of its own, so whatever its log receives comes from the
    // colliders on its children.
    GameObject& ship = stage.Place("Ship", {0, 0}, Body::Kinematic);
    auto& shipLog = ship.AddComponent<TriggerLog>();
    for (const char* part : {"Hull", "Wing"}) {
        GameObject& child = stage.scene.CreateGameObject(part, &ship.GetTransform());
        child.AddComponent<CircleCollider2D>();
        child.AddComponent<TriggerLog>();
    }
    stage.Step();
    // Both parts meet the gate (each telling the body's object), never each other.
    EXPECT_EQ(shipLog.entered, (NameList{"Gate", "Gate"}));
    // The child's own object is told as well as the body's object, and it records only the gate
    // although Hull and Wing lie on top of each other.
    EXPECT_EQ(stage.scene.Find("Ship/Hull")->GetComponent<TriggerLog>()->entered, NameList{"Gate"});
    EXPECT_EQ(stage.world.ContactCount(), 2u);
}

TEST(PhysicsWorld, DeactivationAndDestructionDropPairs) {
    Stage stage;
    auto& gateLog = stage.Box("Gate", {0, 0}, {2, 2}).AddComponent<TriggerLog>();
    GameObject& drop = stage.Circle("Drop", {0, 0}, 0.25f, Body::Kinematic);
    stage.Step();
    EXPECT_EQ(gateLog.entered.size(), 1u);

    // The count is read after a step, because that is when the world works out its contacts anew.
    drop.SetActive(false);
    stage.Step();
    EXPECT_EQ(stage.world.ContactCount(), 0u);
    drop.SetActive(true); // a pooled object handed out again where it overlaps
    stage.Step();
    EXPECT_EQ(gateLog.entered.size(), 2u);

    // Freed and reused between two steps: still a new contact.
    drop.SetActive(false);
    drop.SetActive(true);
    stage.Step();
    EXPECT_EQ(gateLog.entered.size(), 3u);

    // Disables only the collider and leaves the object active, a separate route to dropping the
    // pair.
    drop.GetComponent<Collider2D>()->SetEnabled(false);
    stage.Step();
    EXPECT_EQ(stage.world.ContactCount(), 0u);
    drop.GetComponent<Collider2D>()->SetEnabled(true);
    // Enabled again and destroyed before another step, so the gate must not record a fourth enter.
    stage.scene.Destroy(&drop);
    stage.Step(2);
    EXPECT_EQ(stage.world.ContactCount(), 0u);
    EXPECT_EQ(gateLog.entered.size(), 3u);
}

TEST(PhysicsWorld, CallbacksThatDeactivateSkipTheRestOfTheStep) {
    Stage stage;
    // Like a gate that takes one drop and then hides: two drops arrive in one step.
    GameObject& gate = stage.Box("Gate", {0, 0}, {2, 2});
    auto& gateLog = gate.AddComponent<TriggerLog>();
    // Both drops overlap the gate in the same step. The reaction to Drop1 switches off Drop1 and
    // the gate, so the enter still due to Drop1 and the whole pair with Drop2 must be dropped,
    // although they were found before the callback ran.
    gateLog.react = [&](Collider2D& other) {
        other.GetGameObject().SetActive(false);
        gate.SetActive(false);
    };
    auto& first = stage.Circle("Drop1", {0, 0}, 0.25f, Body::Kinematic).AddComponent<TriggerLog>();
    auto& second = stage.Circle("Drop2", {0.5f, 0}, 0.25f, Body::Kinematic).AddComponent<TriggerLog>();
    stage.Step();
    EXPECT_EQ(gateLog.entered, NameList{"Drop1"});
    EXPECT_TRUE(first.entered.empty()); // deactivated by the gate before its turn
    EXPECT_TRUE(second.entered.empty());
    EXPECT_TRUE(second.GetGameObject().ActiveSelf()); // its pair was skipped with the hidden gate
}

TEST(PhysicsWorld, CallbacksMayCreateDestroyAndActivate) {
    Stage stage;
    GameObject& pooled = stage.Circle("Pooled", {0, 0}, 0.25f, Body::Kinematic);
    pooled.SetActive(false);
    GameObject& gate = stage.Box("Gate", {0, 0}, {2, 2});
    auto& gateLog = gate.AddComponent<TriggerLog>();
    gateLog.react = [&](Collider2D& other) {
        // Limits the reaction to the first drop. Otherwise Pooled and Copy, entering on the next
        // step, would be destroyed in turn and create further copies.
        if (other.GetGameObject().Name() != "Drop") return;
        stage.scene.Destroy(&other.GetGameObject());
        pooled.SetActive(true);
        stage.Circle("Copy", {0.5f, 0}, 0.25f, Body::Kinematic);
        // A query from inside a callback sees the world as it is now.
        EXPECT_EQ(stage.world.OverlapCircleAll({0.5f, 0}, 0.1f).size(), 2u); // Gate and Copy
    };
    stage.Circle("Drop", {0, 0}, 0.25f, Body::Kinematic);
    stage.Step();
    // Objects activated or created during the callbacks wait for the next step before their own
    // enters are reported.
    EXPECT_EQ(gateLog.entered, NameList{"Drop"});
    stage.Step();
    EXPECT_EQ(gateLog.entered, (NameList{"Drop", "Pooled", "Copy"}));
}

TEST(PhysicsWorld, BodiesMoveByVelocityEachStep) {
    Stage stage;
    GameObject& kinematic = stage.Place("Kinematic", {0, 0}, Body::Kinematic);
    GameObject& still = stage.Place("Static", {0, 0}, Body::Static);
    GameObject& parent = stage.scene.CreateGameObject("Parent");
    // The parent's quarter turn and scale of 2 would send a velocity applied in local space to (0,
    // 2) after one second. The expected (1, 0) shows that it acts in world space.
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& child = stage.scene.CreateGameObject("Child", &parent.GetTransform());
    child.AddComponent<Rigidbody2D>().velocity = {1, 0}; // world units per second, whatever the parent
    kinematic.GetComponent<Rigidbody2D>()->velocity = {3, -1};
    still.GetComponent<Rigidbody2D>()->velocity = {3, -1};

    stage.Step(50); // one second
    glm::vec3 moved = kinematic.GetTransform().Position();
    EXPECT_NEAR(moved.x, 3, 1e-3f);
    EXPECT_NEAR(moved.y, -1, 1e-3f);
    // A static body keeps its place even with a velocity set.
    EXPECT_EQ(still.GetTransform().Position(), glm::vec3(0));
    EXPECT_NEAR(child.GetTransform().Position().x, 1, 1e-3f);
    EXPECT_NEAR(child.GetTransform().Position().y, 0, 1e-3f);
}

TEST(PhysicsWorld, OverlapCircleAllNearestFirstOnTheMaskedLayers) {
    Stage stage;
    // Listed out of distance order so that creation order cannot pass for sorting. Far begins at x
    // = 5.5, beyond the query radius of 4.
    const std::pair<const char*, float> row[] = {{"Far", 6}, {"Near", 1}, {"Middle", 3}, {"Other", 2}};
    for (auto [name, x] : row)
        stage.Circle(name, {x, 0}, 0.5f);
    stage.scene.Find("Other")->SetLayer(5);
    GameObject& boxy = stage.Box("Boxy", {0, 4}, {1, 1});
    boxy.SetLayer(31);

    // Placed without any step: queries already see them.
    EXPECT_EQ(Names(stage.world.OverlapCircleAll({0, 0}, 4)), (NameList{"Near", "Other", "Middle", "Boxy"}));
    EXPECT_EQ(Names(stage.world.OverlapCircleAll({0, 0}, 4, ~LayerBit(5))),
              (NameList{"Near", "Middle", "Boxy"}));
    // A combined mask selects either layer, and the result is still sorted by distance. A mask of
    // 0, tested next, selects no layer.
    EXPECT_EQ(Names(stage.world.OverlapCircleAll({0, 0}, 4, LayerBit(5) | LayerBit(31))),
              (NameList{"Other", "Boxy"}));
    EXPECT_TRUE(stage.world.OverlapCircleAll({0, 0}, 4, 0).empty());

    // From here on objects leave the query in different ways with no step in between: deactivated,
    // collider disabled, destroyed, and child of a destroyed parent. Only Boxy remains.
    stage.scene.Find("Near")->SetActive(false);
    stage.scene.Find("Middle")->GetComponent<Collider2D>()->SetEnabled(false);
    stage.scene.Destroy(stage.scene.Find("Other"));
    GameObject& holder = stage.scene.CreateGameObject("Holder");
    stage.scene.CreateGameObject("Held", &holder.GetTransform()).AddComponent<CircleCollider2D>();
    stage.scene.Destroy(&holder); // its child goes with it at the end of the frame
    EXPECT_EQ(Names(stage.world.OverlapCircleAll({0, 0}, 4)), NameList{"Boxy"});
}

TEST(PhysicsWorld, QueriesSeeMovesAfterASyncOrInTheNextFrame) {
    Stage stage;
    GameObject& target = stage.Circle("Target", {0, 0}, 0.5f);
    stage.Step();
    target.GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(Names(stage.world.OverlapCircleAll({0, 0}, 1)), NameList{"Target"}); // as of the step
    // Brings the world up to date with the transforms on demand; until then a query after a step
    // answers from the positions of that step.
    stage.world.SyncTransforms();
    EXPECT_TRUE(stage.world.OverlapCircleAll({0, 0}, 1).empty());

    target.GetTransform().SetPosition({0, 0, 0});
    // 0.001 seconds is shorter than the fixed step of 0.02, so no physics step falls due; the new
    // frame alone makes the moved transform visible.
    stage.scene.Frame(0.001f); // a frame without a fixed step
    EXPECT_EQ(Names(stage.world.OverlapCircleAll({0, 0}, 1)), NameList{"Target"});
}

TEST(PhysicsWorld, RaycastAllNearestFirstWithinDistance) {
    Stage stage;
    stage.Circle("C6", {6, 0}, 0.5f);
    stage.Circle("C2", {2, 0}, 0.5f);
    stage.Box("B4", {4, 0}, {1, 1});
    stage.Circle("Aside", {3, 3}, 0.5f);
    stage.Circle("Behind", {-2, 0}, 0.5f);

    // The distance is in world units and is not multiplied by the length of the direction: a reach
    // of 5 stops short of C6, which begins at 5.5, while 5 times the length 2 would include it.
    auto hits = stage.world.RaycastAll({0, 0}, {2, 0}, 5); // direction need not be unit
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->GetGameObject().Name(), "C2");
    // C2 is centred at 2 with radius 0.5, so the ray enters at 1.5. A distance measured in
    // multiples of the given direction would read 0.75.
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-4f);
    EXPECT_EQ(hits[1].collider->GetGameObject().Name(), "B4");
    EXPECT_NEAR(hits[1].distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hits[1].normal.x, -1, 1e-4f);

    // Reaches C2, B4 and C6; Aside lies off the line and Behind lies against the direction.
    EXPECT_EQ(stage.world.RaycastAll({0, 0}, {1, 0}).size(), 3u); // endless
    stage.scene.Find("C2")->SetLayer(2);
    EXPECT_EQ(
        stage.world.RaycastAll({0, 0}, {1, 0}, 100, ~LayerBit(2)).front().collider->GetGameObject().Name(),
        "B4");
    // The ray starts at the centre of C2 and ends before its edge, so it never crosses the
    // outline; a start inside a shape counts as a hit at distance 0.
    auto inside = stage.world.RaycastAll({2, 0}, {1, 0}, 0.1f);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].distance, 0);
    // A zero direction has no heading to normalise, so the ray is rejected with an empty result.
    EXPECT_TRUE(stage.world.RaycastAll({0, 0}, {0, 0}, 10).empty());

    // The kept-vector form drops what the vector held, also when the ray is rejected.
    std::vector<RaycastHit2D> kept(3, hits[1]);
    // The mask removes C2 and the reach of 5 removes C6, leaving one hit where the vector held
    // three.
    stage.world.RaycastAll({0, 0}, {1, 0}, 5, ~LayerBit(2), kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].collider->GetGameObject().Name(), "B4");
    stage.world.RaycastAll({0, 0}, {0, 0}, 10, AllLayers, kept);
    EXPECT_TRUE(kept.empty());
}

TEST(PhysicsWorld, KeptOverlapVectorIsRefilled) {
    Stage stage;
    stage.Circle("Far", {2, 0}, 0.5f);
    stage.Circle("Near", {1, 0}, 0.5f);
    // Prefilled with null pointers, which Names would dereference if the query appended to them
    // instead of replacing them.
    std::vector<Collider2D*> kept(4, nullptr);
    stage.world.OverlapCircleAll({0, 0}, 4, AllLayers, kept);
    EXPECT_EQ(Names(kept), (NameList{"Near", "Far"}));
    // A mask of 0 finds nothing, and the two colliders from the previous call must still be
    // cleared.
    stage.world.OverlapCircleAll({0, 0}, 4, 0, kept);
    EXPECT_TRUE(kept.empty());
}

TEST(PhysicsWorld, MakingRoomMidPlayKeepsContactsAndQueries) {
    Stage stage;
    auto& gateLog = stage.Box("Gate", {0, 0}, {2, 2}).AddComponent<TriggerLog>();
    stage.Circle("Drop", {0, 0}, 0.25f, Body::Kinematic);
    stage.Step(2);
    EXPECT_EQ(Names(stage.world.OverlapCircleAll({0, 0}, 1)), (NameList{"Gate", "Drop"})); // grid built

    // Called while a contact is live and the grid is already built, so growing the storage must
    // lose neither. The queries right after it run before any step could rebuild them.
    stage.world.Reserve(1000);
    EXPECT_EQ(Names(stage.world.OverlapCircleAll({0, 0}, 1)), (NameList{"Gate", "Drop"}));
    ASSERT_EQ(stage.world.RaycastAll({-5, 0}, {1, 0}, 10).size(), 2u);
    // A contact forgotten by Reserve would be found as new here and add a second "Drop" to the
    // gate's log.
    stage.Step(2);
    EXPECT_EQ(gateLog.entered, NameList{"Drop"}); // still the one overlap, not a new one
    EXPECT_EQ(stage.world.ContactCount(), 1u);
}

TEST(PhysicsWorld, ShapesFollowRotationAndScale) {
    Stage stage;
    // A long box turned upright.
    GameObject& pole = stage.Box("Pole", {0, 0}, {4, 0.5f});
    // The pole now spans 0.25 to each side in x and 2 in y, so the probe at (0, 1.8) hits and the
    // one at (1.8, 0) misses.
    pole.GetTransform().SetEulerAngles({0, 0, 90});
    // A circle stretched on one axis grows to the larger scale.
    GameObject& ball = stage.Circle("Ball", {10, 0}, 1);
    // The radius becomes 1 * 3 = 3 in all directions, covering x from 7 to 13. The probe at 12.8
    // hits, and the one at 13.2 with its radius of 0.05 misses.
    ball.GetTransform().SetLocalScale({1, 3, 1});
    // A box scaled per axis, with an offset, under a parent mirrored by a half turn about y.
    GameObject& mirror = stage.scene.CreateGameObject("Mirror");
    mirror.GetTransform().SetPosition({-10, 0, 0});
    mirror.GetTransform().SetEulerAngles({0, 180, 0});
    GameObject& plank = stage.scene.CreateGameObject("Plank", &mirror.GetTransform());
    auto& plankBox = plank.AddComponent<BoxCollider2D>();
    plankBox.offset = {2, 0};
    // The offset is scaled too: 2 * 4 = 8, and the half turn points it to the left, so the centre
    // lies at -10 - 8 = -18 and the plank covers x from -20 to -16. Ignoring the turn would centre
    // it at -2, which the last probe checks.
    plank.GetTransform().SetLocalScale({4, 1, 1});

    struct Probe {
        glm::vec2 at;
        const char* hit; // "" for none
    };
    const Probe probes[] = {
        {{0, 1.8f}, "Pole"},    {{1.8f, 0}, ""},       {{12.8f, 0}, "Ball"},
        {{13.2f, 0}, ""},       {{10, -2.8f}, "Ball"}, {{-18, 0}, "Plank"},
        {{-16.2f, 0}, "Plank"}, {{-15.8f, 0}, ""},     {{-2, 0}, ""},
    };
    for (const Probe& probe : probes) {
        auto found = Names(stage.world.OverlapCircleAll(probe.at, 0.05f));
        // An empty name stands for an expected empty result; comparing whole lists also catches
        // extra colliders.
        EXPECT_EQ(found, probe.hit[0] ? NameList{probe.hit} : NameList{}) << probe.at.x << "," << probe.at.y;
    }
    auto hits = stage.world.RaycastAll({0, 5}, {0, -1}, 10);
    ASSERT_FALSE(hits.empty());
    EXPECT_NEAR(hits[0].distance, 3, 1e-4f); // the pole's top at y = 2
}

/// A circle whose shape the class places itself, two units to the right of its object.
class ShiftedCircle : public CircleCollider2D {
public:
    // The shape's position no longer equals the object's, so code that read the transform and
    // radius directly would place it two units too far left.
    Shape2D WorldShape() const override {
        return Shape2D::Circle(glm::vec2(GetTransform().Position()) + glm::vec2(2, 0), radius);
    }
};

TEST(PhysicsWorld, DerivedCollidersGiveTheirOwnShape) {
    // The world reads plain circles without the virtual call; a class derived from one keeps its shape.
    Stage stage;
    auto& log = stage.Circle("Drop", {2, 0}, 0.25f, Body::Kinematic).AddComponent<TriggerLog>();
    stage.Place("Shifted", {0, 0}, Body::None).AddComponent<ShiftedCircle>().radius = 0.25f;
    stage.Step();
    EXPECT_EQ(log.entered, NameList{"Shifted"});
    // The object of the shifted circle sits at the origin but its shape is at x = 2, so a query at
    // the origin finds nothing. Drop ends at x = 1.75, also out of reach.
    EXPECT_EQ(Names(stage.world.OverlapCircleAll({0, 0}, 0.5f)), NameList{});
}

TEST(PhysicsWorld, ShapesFarAwayOrWithoutAPlaceAreHarmless) {
    Stage stage;
    auto& log = stage.Circle("Here", {0, 0}, 1, Body::Kinematic).AddComponent<TriggerLog>();
    // Comparisons with NaN are false, so an overlap test phrased as "not separated" would report
    // this circle as touching everything.
    stage.Circle("Lost", {NAN, 0}, 1, Body::Kinematic);
    // Squaring 3e30 exceeds the float range of about 3.4e38, so distance calculations at this
    // place can turn infinite.
    stage.Circle("Far", {3e30f, -3e30f}, 1e30f);
    // Infinitely wide and centred on Here, yet it must take part in no contact, overlap or ray
    // result.
    stage.Box("Huge", {0, 0}, {INFINITY, 1});
    stage.Step();
    EXPECT_TRUE(log.entered.empty());
    EXPECT_EQ(Names(stage.world.OverlapCircleAll({0, 0}, 2)), NameList{"Here"});
    EXPECT_EQ(stage.world.RaycastAll({-5, 0}, {1, 0}).size(), 1u);
    // An origin without a place rejects the ray, as a zero direction does.
    EXPECT_TRUE(stage.world.RaycastAll({NAN, 0}, {1, 0}).empty());
}

/// Uniform random floats from a fixed seed.
struct Uniform {
    explicit Uniform(unsigned seed) : random(seed) {}
    // The distribution is built anew for each call, so the state carried between calls lives in
    // the generator and the sequence follows from the seed and the order of calls.
    float operator()(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }
    std::mt19937 random;
};

/// Overlapping pairs with a kinematic body on at least one side (every shape here is a trigger).
size_t ContactsByTestingEveryPair(const std::vector<Collider2D*>& all) {
    size_t contacts = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Any attached body counts as moving here, which holds only because the callers create
            // kinematic bodies and no static ones.
            bool moving = all[i]->AttachedRigidbody() || all[j]->AttachedRigidbody();
            if (moving && Overlap(all[i]->WorldShape(), all[j]->WorldShape())) ++contacts;
        }
    }
    return contacts;
}

TEST(PhysicsWorld, ContactsFollowMovingBodiesAsTheWorldGrows) {
    // The grid and the body lookup are rebuilt each step over storage kept from the last:
    // moving crowds that grow past that storage must still give exactly the true contacts.
    Stage stage({.cellSize = 1});
    Uniform uniform(3);
    std::vector<Collider2D*> all;
    for (int step = 0; step < 40; ++step) {
        // Adds 60 colliders at steps 0, 8, 16, 24 and 32, growing the world from 60 to 300 in the
        // middle of play.
        if (step % 8 == 0) {
            for (int i = 0; i < 60; ++i) {
                GameObject& object = stage.Circle("c", {uniform(-12, 12), uniform(-12, 12)},
                                                  uniform(0.2f, 1.5f), i % 2 ? Body::Kinematic : Body::None);
                if (auto* body = object.GetComponent<Rigidbody2D>())
                    body->velocity = {uniform(-20, 20), uniform(-20, 20)};
                // These pointers stay valid for the whole test because no object is destroyed in
                // it.
                all.push_back(object.GetComponent<Collider2D>());
            }
        }
        stage.Step();
        // Nothing moves between the step and this check, so the reference reads the same positions
        // the step ended with.
        EXPECT_EQ(stage.world.ContactCount(), ContactsByTestingEveryPair(all)) << "step " << step;
    }
}

/// Names each entered pair "a|b" (lower name first), from the logs of every object.
std::set<std::string> PairsEntered(std::vector<TriggerLog*>& logs) {
    std::set<std::string> pairs;
    for (TriggerLog* log : logs) {
        const std::string& self = log->GetGameObject().Name();
        for (const std::string& other : log->entered)
            pairs.insert(std::min(self, other) + "|" + std::max(self, other));
        // Emptied so that the next call returns only the enters of the next step.
        log->entered.clear();
    }
    return pairs;
}

TEST(PhysicsWorld, PooledCollidersComingAndGoingReportLikeTestingEveryPair) {
    // A pool's churn: objects freed and handed out again (some between two steps), a few sent
    // where they have no place and back, queries between steps. Each step's enters must be exactly
    // the pairs overlapping now that did not overlap at the last step without a break in between.
    Stage stage;
    Uniform uniform(5);
    std::vector<GameObject*> objects;
    std::vector<TriggerLog*> logs;
    for (int i = 0; i < 60; ++i) {
        GameObject& object = stage.Circle("c" + std::to_string(i), {uniform(-8, 8), uniform(-8, 8)},
                                          uniform(0.3f, 1.2f), i % 3 ? Body::Kinematic : Body::None);
        if (auto* body = object.GetComponent<Rigidbody2D>())
            body->velocity = {uniform(-15, 15), uniform(-15, 15)};
        objects.push_back(&object);
        logs.push_back(&object.AddComponent<TriggerLog>());
    }
    auto overlapping = [&](size_t i, size_t j) {
        const GameObject &a = *objects[i], &b = *objects[j];
        if (!a.ActiveInHierarchy() || !b.ActiveInHierarchy()) return false;
        // At least one side needs a body; every third object, from c0 on, has none.
        if (!a.GetComponent<Rigidbody2D>() && !b.GetComponent<Rigidbody2D>()) return false;
        return Overlap(a.GetComponent<Collider2D>()->WorldShape(),
                       b.GetComponent<Collider2D>()->WorldShape());
    };
    std::set<std::pair<size_t, size_t>> before;
    for (int step = 0; step < 60; ++step) {
        std::vector<bool> broken(objects.size(), false); // freed since the last step
        for (size_t i = 0; i < objects.size(); ++i) {
            GameObject& object = *objects[i];
            // A single roll chooses one action per object. An inactive object rolling between 0.08
            // and 0.12 fails the second condition and falls through to the branch that takes its
            // place away.
            float roll = uniform(0, 1);
            if (roll < 0.08f) {
                // Read before the toggle, so it marks only objects being switched off. Switching
                // on needs no mark: a pair with an inactive side was not in the previous set and
                // counts as new anyway.
                broken[i] = object.ActiveSelf();
                object.SetActive(!object.ActiveSelf());
            } else if (roll < 0.12f && object.ActiveSelf()) {
                object.SetActive(false);
                object.SetActive(true);
                // The object is active at both steps, so comparing overlaps alone would miss the
                // break; the mark makes its pairs count as new.
                broken[i] = true;
            } else if (roll < 0.14f) {
                object.GetTransform().SetPosition({NAN, 0, 0});
            } else if (roll < 0.3f || !std::isfinite(object.GetTransform().Position().x)) {
                // Also brings back an object without a finite position on a later pass, unless
                // that roll picks one of the earlier branches again.
                object.GetTransform().SetPosition({uniform(-8, 8), uniform(-8, 8), 0});
            }
        }
        stage.Step();

        std::set<std::pair<size_t, size_t>> now;
        std::set<std::string> expected;
        for (size_t i = 0; i < objects.size(); ++i) {
            for (size_t j = i + 1; j < objects.size(); ++j) {
                if (!overlapping(i, j)) continue;
                now.insert({i, j});
                // An enter is due when the pair did not overlap at the last step, or when either
                // side was switched off in between.
                if (!before.count({i, j}) || broken[i] || broken[j]) {
                    const std::string &a = objects[i]->Name(), &b = objects[j]->Name();
                    expected.insert(std::min(a, b) + "|" + std::max(a, b));
                }
            }
        }
        EXPECT_EQ(stage.world.ContactCount(), now.size()) << "step " << step;
        EXPECT_EQ(PairsEntered(logs), expected) << "step " << step;
        // Kept for the next step, including pairs that were already overlapping and so reported
        // nothing now.
        before = now;

        glm::vec2 center(uniform(-8, 8), uniform(-8, 8));
        std::set<std::string> inCircle;
        for (GameObject* object : objects) {
            if (!object->ActiveInHierarchy()) continue;
            if (Overlap(Shape2D::Circle(center, 2), object->GetComponent<Collider2D>()->WorldShape())) {
                inCircle.insert(object->Name());
            }
        }
        NameList found = Names(stage.world.OverlapCircleAll(center, 2));
        EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), inCircle) << "step " << step;
        // The set comparison above hides repeats; equal sizes show that no collider was returned
        // twice.
        EXPECT_EQ(found.size(), inCircle.size());
    }
}

TEST(PhysicsWorld, GridAgreesWithTestingEveryPair) {
    // Small cells, varied sizes and a few huge shapes exercise every path of the grid.
    Stage stage({.cellSize = 1.5f});
    Uniform uniform(7);
    std::vector<Collider2D*> all;
    for (int i = 0; i < 300; ++i) {
        glm::vec2 at(uniform(-30, 30), uniform(-30, 30));
        Body body = i % 2 ? Body::Kinematic : Body::None;
        // Six of the 300 shapes, i = 0, 50 and so on up to 250, are 40 wide, about 27 cells of 1.5
        // each; the others are at most 3.
        float size = i % 50 == 0 ? 40.0f : uniform(0.1f, 3);
        GameObject& object = i % 3 ? stage.Circle("c" + std::to_string(i), at, size / 2, body)
                                   : stage.Box("b" + std::to_string(i), at, {size, uniform(0.1f, 3)}, body);
        // Turns the boxes away from the axes, so a box's bounds become larger than its shape and a
        // cell match alone is not an overlap.
        object.GetTransform().SetEulerAngles({0, 0, uniform(0, 360)});
        all.push_back(object.GetComponent<Collider2D>());
    }
    stage.Step();

    EXPECT_EQ(stage.world.ContactCount(), ContactsByTestingEveryPair(all));

    for (int q = 0; q < 60; ++q) {
        glm::vec2 center(uniform(-35, 35), uniform(-35, 35));
        float radius = uniform(0.1f, 8);
        std::set<Collider2D*> expected;
        for (Collider2D* c : all) {
            // The expectation uses the same shape test on every collider, so a mismatch points at
            // how candidates are gathered and not at the geometry itself.
            if (Overlap(Shape2D::Circle(center, radius), c->WorldShape())) expected.insert(c);
        }
        auto found = stage.world.OverlapCircleAll(center, radius);
        EXPECT_EQ(std::set<Collider2D*>(found.begin(), found.end()), expected) << "circle " << q;
        EXPECT_EQ(found.size(), expected.size());

        float angle = uniform(0, 6.2832f);
        glm::vec2 direction(std::cos(angle), std::sin(angle));
        // Every fourth ray is endless, which the search must handle without a finite end point.
        float distance = q % 4 ? uniform(1, 60) : INFINITY;
        std::set<Collider2D*> expectedHits;
        for (Collider2D* c : all) {
            if (Raycast(c->WorldShape(), center, direction, distance)) expectedHits.insert(c);
        }
        auto hits = stage.world.RaycastAll(center, direction, distance);
        std::set<Collider2D*> hitSet;
        for (size_t k = 0; k < hits.size(); ++k) {
            hitSet.insert(hits[k].collider);
            if (k > 0) {
                // Equal distances are allowed: a ray that starts inside several shapes hits each
                // of them at 0.
                EXPECT_LE(hits[k - 1].distance, hits[k].distance);
            }
        }
        EXPECT_EQ(hitSet, expectedHits) << "ray " << q;
    }
}

} // namespace
} // namespace zc
