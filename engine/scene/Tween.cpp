// Tween records, stepping, eases and the shortcut constructors.
#include "engine/scene/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace zc {

// Turns time into eased values and writes them to a function or a transform channel. Handles name
// a record by manager serial, slot index and generation. Step walks the records in creation order:
// Advance uses up the delay and adds the time, AdvancePasses splits it into passes, and Apply
// eases the progress and delivers it. Finish then marks the record complete and runs onComplete.
// Release only marks a record dead; the compaction at the end of Step drops its callbacks and
// returns the slot to Create, so a slot is not reused while the loop still holds its index.
float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        // The two halves meet at 0.5: t = 0.25 gives 0.125, t = 0.5 gives 0.5 from either formula,
        // and t = 0.75 gives 0.875.
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::OutQuint: {
        float u = t - 1;
        return u * u * u * u * u + 1;
    }
    case Ease::OutBack: {
        constexpr float s = 1.70158f;
        float u = t - 1;
        // Rises above 1 before settling on it: at t = 0.5, u is -0.5 and the result is about
        // 1.088. Setters and channels therefore receive values past the end, so nothing after this
        // may assume 0..1.
        return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutSine:
        return -(std::cos(3.14159265f * t) - 1) / 2;
    }
    return t;
}

// Handle ------------------------------------------------------------------------------------------------

namespace {

// The managers alive now, by serial: a handle names its manager by serial, so one that outlives
// the manager (a pool's notice kept past its scene) reads as inactive instead of dangling.
std::vector<TweenManager*>& LiveManagers() {
    // Built on first use, inside the constructor of the first manager, so it exists before that
    // manager is complete and outlives managers with static storage.
    static std::vector<TweenManager*> managers;
    return managers;
}
// Starts at 1 because serial 0 marks a handle without a manager.
uint32_t nextManagerSerial = 1;

} // namespace

TweenHandle::TweenHandle(TweenManager* manager, uint32_t index, uint32_t generation)
    : manager_(manager ? manager->serial_ : 0), index_(index), generation_(generation) {}

TweenManager* TweenHandle::Manager() const {
    if (manager_ == 0) return nullptr;
    for (TweenManager* manager : LiveManagers())
        if (manager->serial_ == manager_) return manager;
    return nullptr;
}

// Does nothing when the manager or the tween is gone, and still returns the handle, so a chain of
// setters can run on a dead tween. The record pointer is looked up anew for each change and not
// kept.
template <class Change> TweenHandle& TweenHandle::ChangeRecord(Change&& change) {
    if (TweenManager* manager = Manager())
        if (auto* r = manager->Find(*this)) change(*r);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    return ChangeRecord([&](auto& r) { r.ease = ease; });
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    return ChangeRecord([&](auto& r) {
        // Zero passes would count as endless, since AdvancePasses and Finish treat only loops > 0
        // as finite; so 0 becomes 1, and negative counts run for ever.
        r.loops = loops == 0 ? 1 : loops;
        r.loopType = type;
    });
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    return ChangeRecord([&](auto& r) { r.unscaled = unscaledTime; });
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    return ChangeRecord([&](auto& r) { r.autoKill = autoKill; });
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Replaces what is left of the delay. Advance checks it on each step, so setting it on a
    // running tween pauses that tween for this long.
    return ChangeRecord([&](auto& r) { r.delay = std::max(0.0f, seconds); });
}

TweenHandle& TweenHandle::SetTarget(GameObjectRef target) {
    return ChangeRecord([&](auto& r) {
        r.target = target;
        // The flag tells a tween that never had a target, which runs on, from one whose target is
        // gone, which Step releases. The driven object of a channel tween is kept apart and does
        // not change here.
        r.hasTarget = true;
    });
}

TweenHandle& TweenHandle::OnUpdate(TweenCallback fn) {
    return ChangeRecord([&](auto& r) { r.callbacks.onUpdate = std::move(fn); });
}

TweenHandle& TweenHandle::OnComplete(TweenCallback fn) {
    return ChangeRecord([&](auto& r) { r.callbacks.onComplete = std::move(fn); });
}

void TweenHandle::Kill(bool complete) {
    TweenManager* manager = Manager();
    auto* r = manager ? manager->Find(*this) : nullptr;
    if (!r) return;
    if (complete && !r->complete) {
        manager->Finish(index_);
        // Finish may already have released the record, through auto-kill or through a Kill in
        // onComplete, so it is looked up again. With auto-kill off it is still alive and is
        // released below.
        r = manager->Find(*this);
        if (!r) return;
    }
    manager->Release(index_);
}

bool TweenHandle::IsActive() const {
    const TweenManager* manager = Manager();
    return manager && manager->Find(*this) != nullptr;
}

bool TweenHandle::IsComplete() const {
    const TweenManager* manager = Manager();
    const auto* r = manager ? manager->Find(*this) : nullptr;
    return r && r->complete;
}

// Manager -----------------------------------------------------------------------------------------------

TweenManager::TweenManager() : serial_(nextManagerSerial++) {
    LiveManagers().push_back(this);
}

TweenManager::~TweenManager() {
    std::erase(LiveManagers(), this);
}

// The alive test rejects a released slot that still has its old generation, and the generation
// test rejects a slot that was given to a newer tween. The serial is not compared here; the handle
// methods have matched it in Manager(). A default handle finds nothing, as generations start at 1.
TweenManager::Record* TweenManager::Find(const TweenHandle& handle) {
    if (handle.index_ >= records_.size()) return nullptr;
    Record& r = records_[handle.index_];
    return r.alive && r.generation == handle.generation_ ? &r : nullptr;
}

const TweenManager::Record* TweenManager::Find(const TweenHandle& handle) const {
    return const_cast<TweenManager*>(this)->Find(handle);
}

TweenHandle TweenManager::Create(float duration, TweenApply apply) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& r = records_[index];
    r = Record{}; // the callbacks were dropped at the compaction that freed the slot
    // A new number for each tween makes older handles to this slot inactive.
    r.generation = nextGeneration_++;
    r.alive = true;
    r.duration = std::max(0.0f, duration);
    records_[index].callbacks.apply = std::move(apply);
    order_.push_back(index);
    return TweenHandle(this, index, r.generation);
}

void TweenManager::Reserve(size_t count) {
    if (count <= records_.size()) return;
    // The index lists get the same capacity as the records, so that creating and releasing up to
    // count tweens does not grow them either.
    free_.reserve(count);
    released_.reserve(count);
    order_.reserve(count);
    // The new records wait under the freed ones, lowest on top: Create takes them in the order it
    // would have appended them.
    const size_t first = records_.size();
    // Growing a deque at its end leaves references to the existing records valid.
    records_.resize(count);
    // With 2 records and a count of 5, the entries put in front are 4, 3, 2. Create takes from the
    // back, so older freed slots go first, then 2, 3 and 4.
    free_.insert(free_.begin(), count - first, 0);
    for (size_t i = 0; i < count - first; ++i)
        free_[i] = static_cast<uint32_t>(count - 1 - i);
}

TweenHandle TweenManager::CreateTransform(Transform& transform, Channel channel, glm::vec3 to,
                                          glm::quat toRotation, float duration) {
    TweenHandle handle = Create(duration, nullptr);
    Record& r = records_[handle.index_];
    r.channel = channel;
    r.driven = transform.GetGameObject().Ref();
    // The start is read now and not when a delay runs out, so a change made to the transform
    // during the delay is overwritten by the first step after it.
    switch (channel) {
    case Channel::Scale:
        r.from = transform.LocalScale();
        break;
    case Channel::LocalMove:
        r.from = transform.LocalPosition();
        break;
    case Channel::Move:
    case Channel::MoveX:
        r.from = transform.Position();
        break;
    case Channel::LocalRotate:
        r.fromRotation = transform.LocalRotation();
        break;
    case Channel::Custom:
        break;
    }
    r.to = to;
    r.toRotation = toRotation;
    return handle.SetTarget(r.driven);
}

bool TweenManager::AdvancePasses(Record& r) {
    bool finite = r.loops > 0;
    // Handled apart because the loop below would subtract zero for ever. A finite tween goes
    // straight to its last pass, so that a Yoyo of 2 loops ends on its start value; an endless one
    // never finishes.
    if (r.duration <= 0) {
        if (finite) r.pass = r.loops - 1;
        r.passElapsed = 0; // a zero-length pass shows its end at once
        return finite;
    }
    // With a duration of 0.5 and 3 loops, an elapsed 1.2 becomes pass 2 at 0.2. An elapsed 1.6
    // reaches pass 2 with 0.6 left, which is cut to 0.5 and reported as finished.
    while (r.passElapsed >= r.duration) {
        if (finite && r.pass >= r.loops - 1) {
            r.passElapsed = r.duration; // land exactly on the end value of the last pass
            return true;
        }
        r.passElapsed -= r.duration; // the leftover starts the next pass
        ++r.pass;
    }
    return false;
}

void TweenManager::ApplyChannel(const Record& r, float t) {
    GameObject* object = r.driven.Get();
    // The driven object can be gone while the tween lives, for example when Kill(true) comes
    // before the next Step or SetTarget named another object.
    if (!object) return;
    Transform& transform = object->GetTransform();
    switch (r.channel) {
    case Channel::Scale:
        transform.SetLocalScale(r.from + (r.to - r.from) * t);
        break;
    case Channel::LocalMove:
        transform.SetLocalPosition(r.from + (r.to - r.from) * t);
        break;
    case Channel::Move:
        transform.SetPosition(r.from + (r.to - r.from) * t);
        break;
    case Channel::MoveX: {
        // Read again on each call so that y and z keep whatever else has set them; only x belongs
        // to this tween.
        glm::vec3 p = transform.Position();
        p.x = r.from.x + (r.to.x - r.from.x) * t;
        transform.SetPosition(p);
        break;
    }
    case Channel::LocalRotate:
        transform.SetLocalRotation(glm::slerp(r.fromRotation, r.toRotation, t));
        break;
    case Channel::Custom:
        break;
    }
}

void TweenManager::Apply(uint32_t index) {
    const Record& r = records_[index];
    // Unlike the other callbacks, apply runs in place. This holds because a tween created inside
    // it does not move existing deque elements, and Release leaves the function alone until the
    // compaction.
    const TweenApply& apply = records_[index].callbacks.apply;
    if (r.channel == Channel::Custom && !apply) return;
    float t = r.duration > 0 ? r.passElapsed / r.duration : 1.0f;
    // Passes count from 0, so the odd ones run back. Progress is reversed before easing, which
    // retraces the same curve: with OutQuad, a quarter into a backward pass gives Evaluate(0.75) =
    // 0.9375.
    bool backwards = r.loopType == LoopType::Yoyo && r.pass % 2 == 1;
    float eased = Evaluate(r.ease, backwards ? 1.0f - t : t);
    if (r.channel == Channel::Custom)
        apply(eased);
    else
        ApplyChannel(r, eased);
}

void TweenManager::RunCallback(uint32_t index, TweenCallback Callbacks::*which) {
    // Moved out while it runs: the callback may replace itself or create tweens.
    uint32_t generation = records_[index].generation;
    TweenCallback fn = std::move(records_[index].callbacks.*which);
    fn();
    TweenCallback& slot = records_[index].callbacks.*which;
    // A filled slot means the callback set a replacement, which must stay, and another generation
    // means the slot now belongs to a different tween.
    if (records_[index].generation == generation && !slot) slot = std::move(fn);
}

void TweenManager::Advance(uint32_t index, float delta) {
    Record& r = records_[index];
    if (r.delay > 0) {
        float used = std::min(r.delay, delta);
        r.delay -= used;
        // Time beyond the delay goes to the animation: a delay of 0.1 and a delta of 0.25 leave
        // 0.15 for the first pass. While any delay remains, neither the value nor onUpdate is
        // touched.
        delta -= used;
        if (r.delay > 0) return;
    }
    r.passElapsed += delta;
    bool finished = AdvancePasses(r);
    uint32_t generation = r.generation;
    Apply(index);
    if (records_[index].callbacks.onUpdate) RunCallback(index, &Callbacks::onUpdate);
    const Record& after = records_[index];
    if (!after.alive || after.generation != generation) return; // killed by its own callback
    // The end value has been applied above and Finish applies it once more, so a setter sees it
    // twice in the last step, with onUpdate between the two.
    if (finished) Finish(index);
}

void TweenManager::Finish(uint32_t index) {
    Record& r = records_[index];
    uint32_t generation = r.generation;
    if (!r.complete) {
        // An endless tween has no last pass to jump to, so its value stays where it is, yet it is
        // still marked complete and runs onComplete.
        if (r.loops > 0) {
            r.pass = r.loops - 1;
            r.passElapsed = r.duration;
            Apply(index);
        }
        // Set before the callback runs, so that a Kill(true) inside onComplete goes to Release and
        // does not finish the tween again.
        r.complete = true;
        if (records_[index].callbacks.onComplete) RunCallback(index, &Callbacks::onComplete);
    }
    const Record& after = records_[index];
    // Auto-kill is read after the callback, so onComplete can still switch it off. A record kept
    // this way is skipped by Step and stays active until it is killed.
    if (after.alive && after.generation == generation && after.autoKill) Release(index);
}

void TweenManager::Release(uint32_t index) {
    Record& r = records_[index];
    // A second release would list the index twice, and Create would later hand one slot to two
    // tweens.
    if (!r.alive) return;
    // The callbacks are dropped at the next compaction: a callback may be the one running now.
    r.alive = false;
    released_.push_back(index);
}

void TweenManager::Step(float scaledDelta, float unscaledDelta) {
    size_t count = order_.size(); // tweens created in callbacks start next frame
    for (size_t i = 0; i < count; ++i) {
        uint32_t index = order_[i];
        Record& r = records_[index];
        if (!r.alive || r.complete) continue;
        // Ends the tween without a last apply and without onComplete.
        if (r.hasTarget && !r.target.Get()) {
            Release(index);
            continue;
        }
        Advance(index, r.unscaled ? unscaledDelta : scaledDelta);
    }
    // Released slots are reused only after this compaction, so each index is in the list once.
    std::erase_if(order_, [this](uint32_t index) { return !records_[index].alive; });
    for (uint32_t index : released_)
        records_[index].callbacks = Callbacks{};
    // This is the one place where released slots become free, so tweens killed between steps hold
    // their slots until the next Step.
    free_.insert(free_.end(), released_.begin(), released_.end());
    released_.clear();
}

void TweenManager::KillAll(bool complete) {
    // Works on a copy because onComplete may create tweens, which append to order_ and could
    // reallocate it. Tweens created that way are not killed by this call.
    std::vector<uint32_t> order = order_;
    for (uint32_t index : order) {
        if (!records_[index].alive) continue;
        TweenHandle(this, index, records_[index].generation).Kill(complete);
    }
}

void TweenManager::KillTweensOf(GameObjectRef target, bool complete) {
    std::vector<uint32_t> order = order_;
    for (uint32_t index : order) {
        Record& r = records_[index];
        // Transform tweens match from creation; a function tween matches only after SetTarget.
        if (r.alive && r.hasTarget && r.target == target)
            TweenHandle(this, index, r.generation).Kill(complete);
    }
}

size_t TweenManager::ActiveCount() const {
    // Counts completed tweens kept by SetAutoKill(false) too, but not reserved or released
    // records.
    return static_cast<size_t>(
        std::count_if(records_.begin(), records_.end(), [](const Record& r) { return r.alive; }));
}

// Shortcuts ---------------------------------------------------------------------------------------------

TweenManager& Tweens() {
    // A current scene must exist whenever a shortcut is called, and the tween belongs to that
    // scene's manager.
    return Scene::Current()->Tweens();
}

namespace {

/// A custom tween that hands the setter the value between the two ends.
template <class T> TweenHandle TweenBetween(T from, T to, float duration, InlineFunction<void(T)> setter) {
    // No target is set, so the setter is called until the tween ends or is killed. A setter that
    // refers to an object needs SetTarget to stop when that object is destroyed.
    return Tweens().Create(duration,
                           [from, to, set = std::move(setter)](float t) { set(from + (to - from) * t); });
}

} // namespace

TweenHandle TweenFloat(float from, float to, float duration, InlineFunction<void(float)> setter) {
    return TweenBetween(from, to, duration, std::move(setter));
}

TweenHandle TweenVec2(glm::vec2 from, glm::vec2 to, float duration, InlineFunction<void(glm::vec2)> setter) {
    return TweenBetween(from, to, duration, std::move(setter));
}

TweenHandle TweenVec3(glm::vec3 from, glm::vec3 to, float duration, InlineFunction<void(glm::vec3)> setter) {
    return TweenBetween(from, to, duration, std::move(setter));
}

TweenHandle TweenScale(Transform& transform, glm::vec3 to, float duration) {
    return Tweens().CreateTransform(transform, TweenManager::Channel::Scale, to, {}, duration);
}

TweenHandle TweenLocalMove(Transform& transform, glm::vec3 to, float duration) {
    return Tweens().CreateTransform(transform, TweenManager::Channel::LocalMove, to, {}, duration);
}

TweenHandle TweenMove(Transform& transform, glm::vec3 to, float duration) {
    return Tweens().CreateTransform(transform, TweenManager::Channel::Move, to, {}, duration);
}

TweenHandle TweenMoveX(Transform& transform, float x, float duration) {
    // Only the x of this vector is read, so the zeros do not move the object.
    return Tweens().CreateTransform(transform, TweenManager::Channel::MoveX, glm::vec3(x, 0, 0), {},
                                    duration);
}

TweenHandle TweenLocalRotate(Transform& transform, glm::quat to, float duration) {
    return Tweens().CreateTransform(transform, TweenManager::Channel::LocalRotate, {}, to, duration);
}

} // namespace zc
