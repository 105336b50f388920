// Stepping animators before skeletons, so a trigger set in Update plays in the same frame.
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonInstance.h"
#include "engine/core/Time.h"

namespace zc {

void AnimationSystem::OnAnimate(Scene& scene) {
    animators_.clear();
    skeletons_.clear();
    scene.ForEachActiveComponent([this](Component& c) {
        if (auto* animator = ComponentCast<Animator>(&c)) {
            animators_.push_back(animator);
        } else if (auto* skeleton = ComponentCast<SkeletonInstance>(&c)) {
            skeletons_.push_back(skeleton);
        }
    });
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
