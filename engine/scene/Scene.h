// The one scene: owns every scene object, runs the frame in the engine's order
// and answers the scene-wide lookups.
//
// Frame order (Frame): input -> pending Starts -> fixed steps (FixedUpdate, then
// the systems' physics step with its trigger callbacks) -> Update -> coroutine
// resumptions -> tweens -> animation -> LateUpdate -> render -> after render
// (becoming invisible) -> destruction of what was destroyed in this frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Architecture.h"
#include "engine/core/Assert.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tween.h"

namespace zc {

/// A scene-wide service that takes part in the frame (physics, animation, rendering, UI input).
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void OnInput(Scene& scene) {}
    virtual void OnFixedStep(Scene& scene, float dt) {}
    virtual void OnAnimate(Scene& scene) {}
    virtual void OnRender(Scene& scene) {}
    virtual void OnAfterRender(Scene& scene) {}
    virtual void OnEndFrame(Scene& scene) {}
    /// Called just before a destroyed object's components go away.
    virtual void OnObjectDestroyed(GameObject& object) {}
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene of the process (the last one created that still exists).
    static Scene* Current() { return current_; }

    /// A new active object, a root when parent is null.
    GameObject& CreateGameObject(std::string_view name, Transform* parent = nullptr);
    /// Marks the object and its descendants; they go at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    /// At the end of the frame the object takes a new id, as a new object would have: handles made
    /// before read null from then on, as they do once a destroyed object has gone. For an object kept
    /// out of play and taken back later as a new one. Returns the handle it answers to from then on
    /// (null if it is destroyed by then).
    GameObjectRef Reissue(GameObject& object);
    /// Runs the end-of-frame destruction (and reissue) now (tests and shutdown).
    void FlushDestroyed();
    /// Whether a destroyed object is kept, emptied, for the next CreateGameObject, its buffers
    /// (name, component and child lists) serving again. On where RecycledMemory is, so off under
    /// sanitizers; tests turn it on to check a reused object.
    void SetRecyclesObjects(bool recycles) { recyclesObjects_ = recycles; }
    /// Removes a tree built inside the open build at once and without lifecycle calls
    /// (its components have not woken). Templates use it to drop a half-built tree.
    void DiscardUnbuilt(GameObject& root);

    inline GameObject* Resolve(ObjectId id) const;

    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (!IsFindable(*c, includeInactive)) continue;
            if (auto* typed = ComponentCast<T>(c)) return typed;
        }
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (!IsFindable(*c, includeInactive)) continue;
            if (auto* typed = ComponentCast<T>(c)) out.push_back(typed);
        }
        return out;
    }
    /// The first active object with the tag (creation order), or null.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    /// An object by its path from a root ("UpCanvas_0/MainMenu/StartGameBtn"), active or not.
    GameObject* Find(std::string_view path) const;
    /// The objects without a parent, in creation order.
    std::vector<GameObject*> Roots() const { return roots_; }
    size_t ObjectCount() const { return liveObjects_; }

    /// Calls fn on every live component of every active object, in creation order.
    template <class Fn> void ForEachActiveComponent(Fn&& fn) {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i];
            if (c->IsActiveAndEnabled()) fn(*c);
        }
    }

    /// Calls fn on every component the scene holds, active or not, in creation order.
    template <class Fn> void ForEachComponent(Fn&& fn) const {
        for (Component* c : components_)
            fn(*c);
    }
    /// Changes whenever components are added to the scene or released from it.
    uint64_t ComponentsVersion() const { return componentsVersion_; }

    /// One whole frame that took realDelta seconds of real time.
    void Frame(float realDelta);
    /// Drops the fixed steps' leftover time, so the physics steps fall on the same frames as in a
    /// fresh scene (a replayed battle then plays out as it did the first time).
    void ResetFixedClock() { fixedAccumulator_ = 0; }
    /// The scene's bookkeeping checked: every slot's object at the id it carries, the roots exactly the
    /// objects without a parent (in creation order), each child listed by its own parent, every listed
    /// component held by a live object. "" when sound, else the first fault. Debug builds run it at the
    /// end of every frame and stop at a fault.
    std::string Validate() const;
    /// Tells every active component that the application gained or lost focus.
    void BroadcastFocus(bool hasFocus);
    /// Calls OnGUI on every active component whose class has one, in creation order.
    void CallOnGUI();

    /// For pools that make objects before they are needed: the object, inactive and never active yet,
    /// takes at its first activation the frame-call turns an object made at that moment would take
    /// (its and its descendants' components move to the ends of the call lists, in their order).
    void MarkMadeAhead(GameObject& object) { object.madeAhead_ = !object.activeInHierarchy_; }

    /// While a build is open, added components wait for EndBuild to Awake (templates
    /// bind fields and references first). Builds nest.
    void BeginBuild();
    void EndBuild();

    template <class T, class... Args> T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        const size_t slot = detail::MemberSlot<T>();
        if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1);
        systemSlots_[slot] = system.get();
        systems_.push_back(std::move(system));
        return ref;
    }
    /// The system of exactly type T, or null; an array read (components ask on every enable).
    template <class T> T* GetSystem() const {
        const size_t slot = detail::MemberSlot<T>();
        return slot < systemSlots_.size() ? static_cast<T*>(systemSlots_[slot]) : nullptr;
    }

    TweenManager& Tweens() { return tweens_; }
    /// Room made when the scene starts (a battle holds some 1,000 objects and 2,000 components, destroys
    /// up to 16 objects in a frame and runs some 25 tweens at once).
    static constexpr size_t ObjectsReserved = 2048;
    static constexpr size_t ComponentsReserved = 4096;
    static constexpr size_t DestroysReserved = 64;
    static constexpr size_t TweensReserved = 64;

    // Coroutines (Component::StartCoroutine goes through these).
    CoroutineId StartCoroutine(Component& owner, Coroutine routine);
    void StopCoroutine(CoroutineId id);
    void StopCoroutinesOf(const Component& owner);
    size_t RunningCoroutineCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    static bool IsFindable(const Component& c, bool includeInactive) {
        const GameObject& object = c.GetGameObject();
        return !c.IsDestroyed() && !object.IsDestroyed() && (includeInactive || object.ActiveInHierarchy());
    }

    using Slot = detail::ObjectSlot;
    struct Routine {
        CoroutineId id;
        Coroutine::Handle handle;
        Component* owner;
        uint64_t ownerSerial;
        bool alive;
    };

    std::string ValidateSlots() const;
    std::string ValidateHierarchy() const;
    std::string ValidateComponents() const;
    void RegisterComponent(Component& component);
    /// Calls visit(list) for each per-frame call list the component's class belongs to.
    template <class Visit> void ForEachCallListOf(const Component& component, Visit visit);
    void AwakeComponent(Component& component);
    /// Runs OnEnable/OnDisable after an activity change below object.
    void RefreshActivity(GameObject& object);
    /// Keeps roots_ after the object gained or lost its parent.
    void RootChanged(GameObject& object);
    void ComponentEnabledChanged(Component& component);
    /// Runs OnEnable; a component that has had frame calls goes back in line as a new one would.
    void CallOnEnable(Component& component);
    /// Moves a re-enabled component to the end of its per-frame lists; its calls resume once the
    /// next pending Starts run.
    void Relist(Component& component);
    /// Moves the call-list entries of the object's and its descendants' components to the ends.
    void TakeNewTurn(GameObject& object);
    /// Moves the component's entry at index at of a call list (none when at is past the end) to the
    /// end; the list closes its gap when the frame's destruction runs.
    void MoveToCallListEnd(std::vector<Component*>& list, size_t at, Component& component);
    static bool TakesFrameCalls(const Component& component, bool startedOnly);
    /// One per-frame call over its list.
    void RunCalls(const std::vector<Component*>& list, void (Component::*call)(), bool startedOnly);
    void RunPendingStarts();
    void StepCoroutines();
    bool ReadyToResume(Routine& routine);
    void Resume(size_t index);
    void EndRoutine(Routine& routine);
    void MarkDestroyed(GameObject& object);
    bool HasDestroyedAncestor(const GameObject& object) const;
    void EndComponent(Component& component);
    void DestroyNow(GameObject& object);
    void ReleaseRemoved();
    /// A new object: a destroyed one made over where one is kept, so its buffers serve again.
    std::unique_ptr<GameObject> NewObject(std::string_view name);
    /// Destroys a removed object's components and keeps the object for NewObject (frees it under
    /// sanitizers).
    void KeepForReuse(std::unique_ptr<GameObject> object);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    size_t liveObjects_ = 0;
    std::vector<GameObject*> roots_; // creation order
    std::vector<Component*> components_;
    uint64_t componentsVersion_ = 1;
    // The components whose class overrides each per-frame call, in the order they were created
    // or last enabled; a re-enabled component leaves a null behind until the end of the frame.
    std::vector<Component*> fixedUpdates_, updates_, lateUpdates_, guis_;
    bool callListsHaveGaps_ = false;
    std::vector<Component*> pendingStart_; // awoken, not started, in the order they start
    std::vector<Component*> startPass_;    // RunPendingStarts' buffer for the pass it runs
    bool startsReady_ = false;             // a waiting Start may now be able to run
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> awakeStack_;    // EndBuild's batches being woken
    std::vector<Transform*> activityStack_; // RefreshActivity's and DestroyNow's snapshots of children
    std::vector<GameObjectRef> destroyQueue_;
    std::vector<std::pair<GameObjectRef, uint32_t>>
        reissueQueue_; // Reissue's objects and their new generations
    std::vector<Component*> componentDestroyQueue_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<std::unique_ptr<GameObject>> spareObjects_; // destroyed, emptied, buffers kept
    bool recyclesObjects_;
    std::vector<Component*> flushComponents_; // FlushDestroyed's snapshots of the queues
    std::vector<GameObjectRef> flushObjects_;
    int buildDepth_ = 0;
    float fixedAccumulator_ = 0;
    std::vector<Routine> routines_;
    uint64_t nextRoutineId_ = 1;
    std::vector<uint64_t> resuming_; // routines executing now, innermost last
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemSlots_; // by detail::MemberSlot of the system's type; null where none
    TweenManager tweens_;
    Scene* previous_ = nullptr;
    static inline Scene* current_ = nullptr;
    /// Makes scene the current one, for Current() and the inline handle lookups.
    static void MakeCurrent(Scene* scene);
};

/// The current scene's lookups, for game code.
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    ZC_CHECK_OR_RETURN(Scene::Current(), "FindObjectOfType: no scene is current; create the Scene first",
                       nullptr);
    return Scene::Current()->FindObjectOfType<T>(includeInactive);
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    ZC_CHECK_OR_RETURN(Scene::Current(), "FindObjectsOfType: no scene is current; create the Scene first",
                       {});
    return Scene::Current()->FindObjectsOfType<T>(includeInactive);
}
inline GameObject* Scene::Resolve(ObjectId id) const {
    if (id.IsNull() || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object.get() : nullptr;
}

inline void Destroy(GameObject* object) {
    Scene::Current()->Destroy(object);
}
inline void Destroy(Component* component) {
    Scene::Current()->Destroy(component);
}

} // namespace zc
