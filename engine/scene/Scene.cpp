// Scene ownership, lifecycle dispatch, the frame order and coroutines.
#include "engine/scene/Scene.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/RecycledMemory.h"

namespace zc {

namespace {

// Generations are process-wide so that handles never match an object of another scene.
uint32_t NextGeneration() {
    static uint32_t generation = 0;
    return ++generation;
}

} // namespace

void Scene::MakeCurrent(Scene* scene) {
    current_ = scene;
    detail::currentObjects = scene ? &scene->slots_ : nullptr;
}

Scene::Scene() : recyclesObjects_(RecycledMemory::Enabled()), previous_(current_) {
    MakeCurrent(this);
    // The tables and queues a battle grows as it makes and destroys objects get their room now, so
    // that a new peak mid-battle does not reallocate them.
    slots_.reserve(ObjectsReserved);
    freeSlots_.reserve(ObjectsReserved);
    spareObjects_.reserve(ObjectsReserved);
    components_.reserve(ComponentsReserved);
    destroyQueue_.reserve(DestroysReserved);
    flushObjects_.reserve(DestroysReserved);
    componentDestroyQueue_.reserve(DestroysReserved);
    flushComponents_.reserve(DestroysReserved);
    deadObjects_.reserve(DestroysReserved);
    deadComponents_.reserve(DestroysReserved);
    tweens_.Reserve(TweensReserved);
}

Scene::~Scene() {
    for (Routine& routine : routines_) {
        if (routine.handle) routine.handle.destroy();
    }
    routines_.clear();
    for (GameObject* root : Roots())
        Destroy(root);
    FlushDestroyed();
    MakeCurrent(previous_);
}

std::unique_ptr<GameObject> Scene::NewObject(std::string_view name) {
    if (spareObjects_.empty()) return std::unique_ptr<GameObject>(new GameObject(*this, name));
    std::unique_ptr<GameObject> object = std::move(spareObjects_.back());
    spareObjects_.pop_back();
    // Made anew in place, so every field starts as the constructor sets it; the buffers go back in.
    std::string keptName = std::move(object->name_), tag = std::move(object->tag_);
    auto components = std::move(object->components_);
    auto onDestroy = std::move(object->onDestroy_);
    std::vector<Transform*> children = std::move(object->transform_.children_);
    GameObject* at = object.release();
    at->~GameObject();
    object.reset(::new (at) GameObject(*this, std::string_view()));
    object->name_ = std::move(keptName);
    object->name_.assign(name);
    object->tag_ = std::move(tag);
    object->tag_.clear();
    object->components_ = std::move(components);
    object->onDestroy_ = std::move(onDestroy);
    object->transform_.children_ = std::move(children);
    return object;
}

void Scene::KeepForReuse(std::unique_ptr<GameObject> object) {
    if (!recyclesObjects_) return; // freed here, where the sanitizers watch every block
    object->components_.clear();   // in the order the object's own destruction would end them
    object->onDestroy_.clear();
    object->transform_.children_.clear();
    spareObjects_.push_back(std::move(object));
}

GameObject& Scene::CreateGameObject(std::string_view name, Transform* parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.generation = NextGeneration();
    slot.object = NewObject(name);
    GameObject& object = *slot.object;
    object.id_ = ObjectId{index, slot.generation};
    ++liveObjects_;
    if (parent) {
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
        Transform::HierarchyChanged();
    } else {
        roots_.push_back(&object); // the newest: creation order holds
    }
    object.activeInHierarchy_ =
        object.activeSelf_ && (!parent || parent->GetGameObject().ActiveInHierarchy());
    return object;
}

template <class Visit> void Scene::ForEachCallListOf(const Component& component, Visit visit) {
    // Each per-frame call goes only to the classes that override it.
    const std::pair<std::vector<Component*>*, uint8_t> lists[] = {
        {&fixedUpdates_, Component::FixedUpdateHook},
        {&updates_, Component::UpdateHook},
        {&lateUpdates_, Component::LateUpdateHook},
        {&guis_, Component::OnGUIHook}};
    for (auto [list, hook] : lists) {
        if (component.overrides_ & hook) visit(*list);
    }
}

void Scene::RegisterComponent(Component& component) {
    components_.push_back(&component);
    ForEachCallListOf(component, [&](std::vector<Component*>& list) { list.push_back(&component); });
    ++componentsVersion_;
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(&component);
        return;
    }
    if (component.GetGameObject().ActiveInHierarchy()) AwakeComponent(component);
}

void Scene::AwakeComponent(Component& component) {
    if (component.awoken_ || component.destroyed_) return;
    component.awoken_ = true;
    component.Awake();
    pendingStart_.push_back(&component);
    startsReady_ = true;
    if (component.IsActiveAndEnabled() && !component.enabledCalled_) {
        component.enabledCalled_ = true;
        component.OnEnable();
    }
}

void Scene::BeginBuild() {
    ++buildDepth_;
}

void Scene::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // Awake can build more: the batch waits on a shared stack (nested builds push above it) and
    // both vectors keep their capacity from build to build.
    const size_t begin = awakeStack_.size();
    awakeStack_.insert(awakeStack_.end(), pendingAwake_.begin(), pendingAwake_.end());
    pendingAwake_.clear();
    const size_t end = awakeStack_.size();
    for (size_t i = begin; i < end; ++i) {
        Component* c = awakeStack_[i];
        if (c->GetGameObject().ActiveInHierarchy()) AwakeComponent(*c);
    }
    awakeStack_.resize(begin);
}

void Scene::RefreshActivity(GameObject& object) {
    Transform* parent = object.transform_.Parent();
    bool active =
        object.activeSelf_ && !object.destroyed_ && (!parent || parent->GetGameObject().ActiveInHierarchy());
    bool changed = active != object.activeInHierarchy_;
    object.activeInHierarchy_ = active;
    if (changed && active) {
        if (object.madeAhead_) TakeNewTurn(object);
        for (const auto& c : object.components_)
            startsReady_ = startsReady_ || (c->awoken_ && !c->started_);
    }
    if (changed && buildDepth_ == 0) {
        // Components of this object first, then the children (the order of a depth-first walk).
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Component& c = *object.components_[i];
            if (c.destroyed_) continue;
            if (active) {
                if (!c.awoken_) {
                    AwakeComponent(c);
                } else if (c.enabled_ && !c.enabledCalled_) {
                    CallOnEnable(c);
                }
            } else {
                StopCoroutinesOf(c);
                if (c.enabledCalled_) {
                    c.enabledCalled_ = false;
                    c.OnDisable();
                }
            }
        }
    }
    if (!changed) return;
    // A listener above may have re-parented or destroyed children: walk a snapshot. The
    // snapshots share one stack; nested calls push above this one and pop before returning.
    const size_t begin = activityStack_.size();
    activityStack_.insert(activityStack_.end(), object.transform_.children_.begin(),
                          object.transform_.children_.end());
    const size_t end = activityStack_.size();
    for (size_t i = begin; i < end; ++i)
        RefreshActivity(activityStack_[i]->GetGameObject());
    activityStack_.resize(begin);
}

void Scene::ComponentEnabledChanged(Component& component) {
    if (!component.awoken_ || component.destroyed_) return;
    if (component.IsActiveAndEnabled() && !component.started_) startsReady_ = true;
    if (component.IsActiveAndEnabled() && !component.enabledCalled_) {
        CallOnEnable(component);
    } else if (!component.IsActiveAndEnabled() && component.enabledCalled_) {
        component.enabledCalled_ = false;
        component.OnDisable();
    }
}

void Scene::CallOnEnable(Component& component) {
    // An object taken again from a pool must play as a newly made one: frame calls in the order
    // of enabling, not of first creation, and none before the next Starts run. Otherwise a battle
    // would play differently after the pools had been filled by an earlier one.
    if (component.started_ || component.resuming_) Relist(component);
    component.enabledCalled_ = true;
    component.OnEnable();
}

void Scene::MoveToCallListEnd(std::vector<Component*>& list, size_t at, Component& component) {
    if (at < list.size()) list[at] = nullptr; // a call pass may be walking the list: no shifts now
    list.push_back(&component);
    callListsHaveGaps_ = true;
}

void Scene::Relist(Component& component) {
    ForEachCallListOf(component, [&](std::vector<Component*>& list) {
        MoveToCallListEnd(list, std::find(list.begin(), list.end(), &component) - list.begin(), component);
    });
    if (!component.resuming_) pendingStart_.push_back(&component);
    component.started_ = false;
    component.resuming_ = true;
    startsReady_ = true;
}

void Scene::TakeNewTurn(GameObject& object) {
    object.madeAhead_ = false;
    auto below = [&object](const Component* c) {
        for (const Transform* t = &c->gameObject_->transform_; t; t = t->Parent()) {
            if (t == &object.transform_) return true;
        }
        return false;
    };
    for (auto* list : {&fixedUpdates_, &updates_, &lateUpdates_, &guis_}) {
        const size_t count = list->size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = (*list)[i];
            if (c && below(c)) MoveToCallListEnd(*list, i, *c);
        }
    }
}

void Scene::Destroy(GameObject* object) {
    ZC_CHECK_OR_RETURN(object,
                       "Destroy: no object given; a GameObjectRef reads null once its object is gone");
    if (object->destroyed_) return;
    MarkDestroyed(*object);
    destroyQueue_.push_back(object->Ref());
}

GameObjectRef Scene::Reissue(GameObject& object) {
    if (object.destroyed_) return nullptr;
    const uint32_t generation = NextGeneration(); // drawn now: no other object can ever take it
    reissueQueue_.emplace_back(object.Ref(), generation);
    return GameObjectRef(ObjectId{object.id_.index, generation});
}

void Scene::MarkDestroyed(GameObject& object) {
    object.destroyed_ = true;
    for (Transform* child : object.transform_.children_)
        MarkDestroyed(child->GetGameObject());
}

void Scene::Destroy(Component* component) {
    ZC_CHECK_OR_RETURN(component,
                       "Destroy: no component given; a ComponentRef reads null once its component is gone");
    if (component->destroyed_) return;
    componentDestroyQueue_.push_back(component);
    component->destroyed_ = true;
}

void Scene::EndComponent(Component& component) {
    StopCoroutinesOf(component);
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        component.OnDisable();
    }
    if (component.awoken_) component.OnDestroy();
}

void Scene::DestroyNow(GameObject& object) {
    // Children first, so that a parent's OnDestroy sees no half-removed subtree. They are
    // walked from a snapshot on the shared stack, as in RefreshActivity.
    const size_t begin = activityStack_.size();
    activityStack_.insert(activityStack_.end(), object.transform_.children_.begin(),
                          object.transform_.children_.end());
    const size_t end = activityStack_.size();
    for (size_t i = begin; i < end; ++i)
        DestroyNow(activityStack_[i]->GetGameObject());
    activityStack_.resize(begin);

    // Index loop: an OnDestroy may add components to its own object.
    for (size_t i = 0; i < object.components_.size(); ++i)
        EndComponent(*object.components_[i]);
    for (auto& system : systems_)
        system->OnObjectDestroyed(object);
    for (Unregister& registration : object.onDestroy_)
        registration.UnRegister();
    object.onDestroy_.clear();

    if (object.transform_.Parent())
        object.transform_.DetachFromParent();
    else
        std::erase(roots_, &object);
    for (auto& c : object.components_) {
        c->destroyed_ = true;
        c->removed_ = true;
    }
    std::erase_if(componentDestroyQueue_, [&object](Component* c) { return c->gameObject_ == &object; });
    Slot& slot = slots_[object.id_.index];
    slot.generation = 0;
    freeSlots_.push_back(object.id_.index);
    --liveObjects_;
    // Freed after the lists are compacted, so that no list ever holds a dangling pointer.
    deadObjects_.push_back(std::move(slot.object));
}

bool Scene::HasDestroyedAncestor(const GameObject& object) const {
    for (Transform* t = object.transform_.Parent(); t; t = t->Parent()) {
        if (t->GetGameObject().destroyed_) return true;
    }
    return false;
}

void Scene::FlushDestroyed() {
    // Destruction can destroy more (OnDestroy handlers): loop until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Snapshots into kept buffers (a local one, should a destruction flush again inside).
        std::vector<Component*> components;
        components.swap(flushComponents_);
        components.swap(componentDestroyQueue_);
        for (Component* c : components) {
            GameObject& owner = *c->gameObject_;
            if (owner.destroyed_) continue; // goes with its object
            EndComponent(*c);
            c->removed_ = true;
            auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                                   [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            deadComponents_.push_back(std::move(*it));
            owner.components_.erase(it);
        }
        // Queued by handle: an earlier entry's subtree may already have taken a later one with it.
        std::vector<GameObjectRef> objects;
        objects.swap(flushObjects_);
        objects.swap(destroyQueue_);
        for (const GameObjectRef& ref : objects) {
            GameObject* object = Resolve(ref.Id());
            if (object && !HasDestroyedAncestor(*object)) DestroyNow(*object);
        }
        objects.clear();
        flushObjects_.swap(objects);
        components.clear();
        flushComponents_.swap(components);
    }
    for (auto [ref, generation] : reissueQueue_) {
        if (GameObject* object = Resolve(ref.Id())) {
            slots_[object->id_.index].generation = generation;
            object->id_.generation = generation;
        }
    }
    reissueQueue_.clear();
    ReleaseRemoved();
    if (callListsHaveGaps_) { // no call pass runs now: the lists may close up
        for (auto* list : {&fixedUpdates_, &updates_, &lateUpdates_, &guis_})
            std::erase(*list, nullptr);
        callListsHaveGaps_ = false;
    }
}

void Scene::ReleaseRemoved() {
    if (deadObjects_.empty() && deadComponents_.empty()) return;
    auto removed = [](Component* c) { return c && c->removed_; };
    std::erase_if(components_, removed);
    ++componentsVersion_;
    for (auto* list : {&fixedUpdates_, &updates_, &lateUpdates_, &guis_, &pendingStart_})
        std::erase_if(*list, removed);
    std::erase_if(pendingAwake_, removed);
    deadComponents_.clear();
    for (std::unique_ptr<GameObject>& object : deadObjects_)
        KeepForReuse(std::move(object));
    deadObjects_.clear();
}

void Scene::DiscardUnbuilt(GameObject& root) {
    DestroyNow(root);
    ReleaseRemoved();
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const Slot& slot : slots_) {
        GameObject* object = slot.object.get();
        if (object && !object->destroyed_ && object->ActiveInHierarchy() && object->CompareTag(tag))
            return object;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const Slot& slot : slots_) {
        GameObject* object = slot.object.get();
        if (object && !object->destroyed_ && object->ActiveInHierarchy() && object->CompareTag(tag))
            out.push_back(object);
    }
    return out;
}

void Scene::RootChanged(GameObject& object) {
    std::erase(roots_, &object);
    if (object.transform_.Parent()) return;
    auto later = std::upper_bound(roots_.begin(), roots_.end(), &object, [](GameObject* a, GameObject* b) {
        return a->id_.generation < b->id_.generation;
    });
    roots_.insert(later, &object);
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->destroyed_ || root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* found = root->transform_.Find(path.substr(slash + 1))) return &found->GetGameObject();
    }
    return nullptr;
}

void Scene::RunPendingStarts() {
    // Start can create components that also want to start this frame. A pass keeps the
    // waiting ones in their order; it runs only when one of them may have become ready
    // (pooled inactive objects can wait for good).
    for (size_t pass = 0; pass < 8 && startsReady_; ++pass) {
        startsReady_ = false;
        std::swap(pendingStart_, startPass_); // Starts add to the emptied list
        for (size_t i = 0; i < startPass_.size(); ++i) {
            Component* c = startPass_[i];
            if (c->destroyed_ || c->started_) continue;
            if (!c->IsActiveAndEnabled()) {
                pendingStart_.push_back(c); // starts once it is active and enabled
                continue;
            }
            c->started_ = true;
            if (c->resuming_)
                c->resuming_ = false; // its Start ran in its first life
            else
                c->Start();
        }
        startPass_.clear();
    }
}

// Inline form of (started and) IsActiveAndEnabled: the frame's hot loops run it for every listed component.
bool Scene::TakesFrameCalls(const Component& c, bool startedOnly) {
    const GameObject& object = *c.gameObject_;
    return (c.started_ || !startedOnly) && c.enabled_ && !c.destroyed_ && object.activeInHierarchy_ &&
           !object.destroyed_;
}

void Scene::RunCalls(const std::vector<Component*>& list, void (Component::*call)(), bool startedOnly) {
    for (size_t i = 0; i < list.size(); ++i) { // index loop: a call may add components
        Component* c = list[i];
        if (c && TakesFrameCalls(*c, startedOnly)) (c->*call)();
    }
}

void Scene::Frame(float realDelta) {
    Time::BeginFrame(realDelta);
    for (auto& system : systems_)
        system->OnInput(*this);
    RunPendingStarts();

    fixedAccumulator_ += Time::DeltaTime();
    const float step = Time::FixedDeltaTime();
    while (fixedAccumulator_ >= step) {
        fixedAccumulator_ -= step;
        RunCalls(fixedUpdates_, &Component::FixedUpdate, true);
        for (auto& system : systems_)
            system->OnFixedStep(*this, step);
    }

    RunPendingStarts();
    RunCalls(updates_, &Component::Update, true);
    StepCoroutines();
    tweens_.Step(Time::DeltaTime(), Time::UnscaledDeltaTime());
    for (auto& system : systems_)
        system->OnAnimate(*this);
    RunCalls(lateUpdates_, &Component::LateUpdate, true);
    for (auto& system : systems_)
        system->OnRender(*this);
    for (auto& system : systems_)
        system->OnAfterRender(*this);
    FlushDestroyed();
    for (auto& system : systems_)
        system->OnEndFrame(*this);
    Input::EndFrame();
    ZC_ASSERT(Validate().empty(), ("the scene's bookkeeping broke this frame: " + Validate()).c_str());
}

void Scene::CallOnGUI() {
    RunCalls(guis_, &Component::OnGUI, false);
}

void Scene::BroadcastFocus(bool hasFocus) {
    ForEachActiveComponent([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

// Coroutines ---------------------------------------------------------------------------------------------

void WaitAwaiter::await_suspend(Coroutine::Handle handle) noexcept {
    handle.promise().wait = std::move(condition);
    handle.promise().suspendedFrame = Time::FrameCount();
}

CoroutineId Scene::StartCoroutine(Component& owner, Coroutine routine) {
    Coroutine::Handle handle = routine.Release();
    if (!handle) return {};
    if (!owner.IsActiveAndEnabled()) {
        Log::Warning("StartCoroutine on '%s' ignored: its object is inactive",
                     owner.GetGameObject().Name().c_str());
        handle.destroy();
        return {};
    }
    CoroutineId id{nextRoutineId_++};
    routines_.push_back({id, handle, &owner, owner.Serial(), true});
    Resume(routines_.size() - 1); // runs up to the first wait
    return id;
}

void Scene::EndRoutine(Routine& routine) {
    routine.alive = false;
    // A routine that stops itself (directly or by deactivating its object) is
    // still executing: its frame is destroyed once it has suspended.
    if (std::find(resuming_.begin(), resuming_.end(), routine.id.value) != resuming_.end()) return;
    if (routine.handle) routine.handle.destroy();
    routine.handle = {};
}

void Scene::StopCoroutine(CoroutineId id) {
    for (Routine& routine : routines_) {
        if (routine.id == id && routine.alive) EndRoutine(routine);
    }
}

void Scene::StopCoroutinesOf(const Component& owner) {
    for (Routine& routine : routines_) {
        if (routine.alive && routine.owner == &owner && routine.ownerSerial == owner.Serial())
            EndRoutine(routine);
    }
}

size_t Scene::RunningCoroutineCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const Routine& r) { return r.alive; }));
}

bool Scene::ReadyToResume(Routine& routine) {
    auto& promise = routine.handle.promise();
    if (promise.suspendedFrame >= Time::FrameCount()) return false; // suspended in this frame
    WaitCondition& wait = promise.wait;
    constexpr float Epsilon = 1e-5f;
    switch (wait.kind) {
    case WaitCondition::Kind::NextFrame:
        return true;
    case WaitCondition::Kind::Seconds:
        wait.remaining -= Time::DeltaTime();
        return wait.remaining <= Epsilon;
    case WaitCondition::Kind::SecondsRealtime:
        wait.remaining -= Time::UnscaledDeltaTime();
        return wait.remaining <= Epsilon;
    case WaitCondition::Kind::Until:
        return wait.predicate && wait.predicate();
    case WaitCondition::Kind::While:
        return !wait.predicate || !wait.predicate();
    }
    return true;
}

void Scene::StepCoroutines() {
    size_t count = routines_.size(); // routines started during this step wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        if (!routines_[i].alive) continue;
        if (!ReadyToResume(routines_[i])) continue;
        Resume(i);
    }
    std::erase_if(routines_, [](const Routine& r) { return !r.alive; });
}

void Scene::Resume(size_t index) {
    Coroutine::Handle handle = routines_[index].handle;
    resuming_.push_back(routines_[index].id.value);
    handle.resume(); // may start or stop routines: index access only from here on
    resuming_.pop_back();
    Routine& routine = routines_[index];
    if (!routine.alive || handle.done()) {
        routine.alive = false;
        handle.destroy();
        routine.handle = {};
    }
}

} // namespace zc
