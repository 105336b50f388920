// The animation phase of the frame: steps every active Animator (triggers), then
// advances and poses every active skeleton on scaled time (or unscaled, per flag).
//   scene.AddSystem<AnimationSystem>();
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonInstance.h"
#include "engine/scene/Scene.h"

namespace zc {

class AnimationSystem : public SceneSystem {
public:
    void OnAnimate(Scene& scene) override;

private:
    std::vector<Animator*> animators_; // reused each frame
    std::vector<SkeletonInstance*> skeletons_;
};

} // namespace zc
