// Loading, stepping and posing one rig instance; events broadcast to its object.
#include "engine/anim/SkeletonInstance.h"

#include "engine/anim/SkeletonLibrary.h"
#include "engine/scene/GameObject.h"

namespace zc {

SkeletonInstance::SkeletonInstance(Component& owner) : owner_(owner) {
    state_.AddEventListener([this](TrackEntry&, std::string_view name) {
        BroadcastAnimationEvent(owner_.GetGameObject(), name);
    });
}

void SkeletonInstance::Refresh() {
    if (loaded_ && loadedPath_ == skeleton) return;
    loaded_ = true;
    loadedPath_ = skeleton;
    auto rig = skeleton.empty() ? std::make_shared<SkeletonData>() : SkeletonLibrary::Get().Load(skeleton);
    state_.SetRig(rig);
    pose_.Reset(rig);
    if (!startAnimation.empty()) state_.SetAnimation(0, startAnimation, loop);
    state_.Apply(pose_);
}

AnimationState& SkeletonInstance::State() {
    Refresh();
    return state_;
}

void SkeletonInstance::Step(float scaledDelta, float unscaledDelta) {
    Refresh();
    state_.Update(unscaledTime ? unscaledDelta : scaledDelta);
    state_.Apply(pose_);
}

void BroadcastAnimationEvent(GameObject& object, std::string_view name) {
    // By index: a handler may add components to the object.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsDestroyed()) component.OnAnimationEvent(name);
    }
}

} // namespace zc
