// Trigger-driven states over the animations of a rig instance.
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimatedSet.h"
#include "engine/anim/SkeletonInstance.h"
#include "engine/core/Log.h"
#include "engine/core/ReportOnce.h"
#include "engine/scene/GameObject.h"

namespace zc {

Animator::~Animator() {
    AnimatedSet::Remove(*this);
}

void Animator::Awake() {
    AnimatedSet::Add(*this);
    set_.reserve(triggers.size()); // setting a trigger mid-battle finds room
}

void Animator::Renew() {
    // Removal has to come before RenewSerial, because the list looks the animator up by its old
    // serial. Its result keeps an animator that never woke out of the list.
    const bool woken = AnimatedSet::Remove(*this);
    RenewSerial();
    if (woken) AnimatedSet::Add(*this);
    // With no current state, the next Step enters defaultState again. bound_ is kept, so Bind adds
    // no second listener to the same rig object.
    current_ = -1;
    set_.clear();
}

void Animator::SetTrigger(std::string_view name) {
    if (!IsTriggerSet(name)) set_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(set_, name);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(set_.begin(), set_.end(), name) != set_.end();
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current_ < 0 ? none : states[current_].name;
}

void Animator::Step() {
    if (!Bind()) return;
    if (current_ < 0) {
        int state = FindState(defaultState);
        if (state < 0) return;
        Enter(state);
    }
    // Pending triggers are tried in the order they were set, and at most one is used per step.
    // With "hit" then "atk" set and only "atk" accepted from the current state, "atk" is consumed
    // and "hit" stays pending.
    for (auto trigger = set_.begin(); trigger != set_.end(); ++trigger) {
        for (const AnimatorTransition& transition : triggers) {
            if (transition.name != *trigger || !Accepts(transition)) continue;
            int target = FindState(transition.to);
            if (target < 0) continue;
            // Erasing invalidates the loop's iterator, so the method must return without another
            // pass.
            set_.erase(trigger);
            Enter(target);
            return;
        }
    }
}

SkeletonInstance* Animator::Bind() {
    GameObject* object =
        skeleton.Id().IsNull() ? &GetGameObject() : skeleton.Get(); // a gone skeleton drives nothing
    SkeletonInstance* instance = object ? object->GetComponent<SkeletonInstance>() : nullptr;
    // bound_ remembers the object last bound, so calling Bind at each step adds the listener once
    // rather than every time.
    if (instance && !(GameObjectRef(object) == bound_)) {
        bound_ = GameObjectRef(object);
        if (object != &GetGameObject()) {
            // The rig's events reach this object's components too (the head's logic sits above its sprite).
            std::weak_ptr<bool> alive = alive_;
            // The rig's state can outlive this animator, so the listener checks the weak pointer
            // before it touches this.
            instance->State().AddEventListener([this, alive](TrackEntry&, std::string_view name) {
                if (!alive.expired()) BroadcastAnimationEvent(GetGameObject(), name);
            });
        }
    }
    return instance;
}

void Animator::Enter(int state) {
    SkeletonInstance* instance = Bind();
    if (!instance) return;
    // Set even if the rig lacks the animation: transitions then go by the new state while the old
    // animation plays on.
    current_ = state;
    const AnimatorState& s = states[state];
    TrackEntryPtr entry = instance->State().SetAnimation(0, s.animation, s.loop);
    // For an unknown animation SetAnimation returns the entry still playing; the name check keeps
    // this state's 'next' off it.
    if (!entry || s.next.empty() || entry->Name() != s.animation) return;
    int next = FindState(s.next);
    std::weak_ptr<bool> alive = alive_;
    // Completion also fires at each wrap, so a looping state with a 'next' leaves at its first
    // wrap.
    entry->SetOnComplete([this, alive, next](TrackEntry&) {
        if (!alive.expired() && next >= 0) Enter(next);
    });
}

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    const std::string& owner = GetGameObject().Name();
    if (FirstReport("state " + owner + "#" + std::string(name))) {
        Log::Warning("Animator on '%s': no state '%.*s'", owner.c_str(), static_cast<int>(name.size()),
                     name.data());
    }
    return -1;
}

// Needs a current state, which Step ensures. "*" stands for any state but the target: from "*" to
// "atk" does not restart "atk", while listing "atk" by name does.
bool Animator::Accepts(const AnimatorTransition& transition) const {
    for (const std::string& from : transition.from) {
        if (from == states[current_].name || (from == "*" && transition.to != states[current_].name))
            return true;
    }
    return false;
}

} // namespace zc
