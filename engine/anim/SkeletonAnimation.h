// A rig animated in the world: drawn at the object's transform, rig pixels divided
// by the rig's ppu, slots in order as sprite quads.
//
//   auto& boss = obj.AddComponent<SkeletonAnimation>();
//   boss.Skeleton().skeleton = "Spine/Boss1";
//   boss.State().SetAnimation(0, "move", true);
#pragma once

#include "engine/anim/SkeletonInstance.h"
#include "engine/scene/Component.h"

namespace zc {

class SkeletonAnimation : public Component {
  public:
    SkeletonAnimation() : instance_(*this) {}

    /// The fields (rig path, start animation, loop, unscaled time) and the pose.
    SkeletonInstance& Skeleton() { return instance_; }
    const SkeletonInstance& Skeleton() const { return instance_; }
    AnimationState& State() { return instance_.State(); }

    void Awake() override { instance_.Refresh(); }

  private:
    SkeletonInstance instance_;
};

} // namespace zc
