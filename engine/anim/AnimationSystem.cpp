// Stepping animators before skeletons, so a trigger set in Update plays in the same frame.
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/AnimatedSet.h"
#include "engine/core/Time.h"

namespace zc {

void AnimationSystem::OnAnimate(Scene& scene) {
    // The active ones of this scene as the frame's animation phase begins, in creation order.
    animators_.clear();
    for (auto [serial, animator] : AnimatedSet::Animators())
        if (&animator->GetGameObject().GetScene() == &scene && animator->IsActiveAndEnabled())
            animators_.push_back(animator);
    skeletons_.clear();
    for (auto [serial, skeleton] : AnimatedSet::Skeletons()) {
        const Component& owner = skeleton->Owner();
        if (&owner.GetGameObject().GetScene() == &scene && owner.IsActiveAndEnabled())
            skeletons_.push_back(skeleton);
    }
    // Callbacks may deactivate or destroy objects; those are skipped from then on.
    for (Animator* animator : animators_) {
        if (animator->IsActiveAndEnabled()) animator->Step();
    }
    for (SkeletonInstance* skeleton : skeletons_) {
        if (skeleton->Owner().IsActiveAndEnabled())
            skeleton->Step(Time::DeltaTime(), Time::UnscaledDeltaTime());
    }
}

} // namespace zc
