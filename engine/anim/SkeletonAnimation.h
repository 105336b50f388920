// A rig animated in the world: drawn at the object's transform, rig pixels divided
// by the rig's ppu, slots in order as sprite quads.
//
//   auto& boss = obj.AddComponent<SkeletonAnimation>();
//   boss.skeleton = "Spine/Boss1";
//   boss.State().SetAnimation(0, "move", true);
#pragma once

#include "engine/anim/SkeletonInstance.h"
#include "engine/scene/Component.h"

namespace zc {

class SkeletonAnimation : public Component, public SkeletonInstance {
public:
    SkeletonAnimation() : SkeletonInstance(static_cast<Component&>(*this)) {}

    void Awake() override { Refresh(); }
};

} // namespace zc
