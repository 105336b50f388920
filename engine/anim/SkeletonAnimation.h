// A rig animated in the world: drawn at the object's transform, rig pixels divided
// by the rig's ppu, slots in order as sprite quads, ordered among the world's
// sprites by sortingOrder. Under a UI canvas the UI draws it instead, one rig pixel
// per canvas unit, in hierarchy order.
//
//   auto& boss = obj.AddComponent<SkeletonAnimation>();
//   boss.skeleton = "Spine/Boss1";
//   boss.State().SetAnimation(0, "move", true);
#pragma once

#include "engine/anim/SkeletonInstance.h"
#include "engine/render/Drawable.h"

namespace zc {

class SkeletonAnimation : public Drawable, public SkeletonInstance {
public:
    SkeletonAnimation() : SkeletonInstance(static_cast<Component&>(*this)) {}

    /// Multiplies every slot's colour.
    Color color = Colors::White;

    void Awake() override { Refresh(); }
    bool Bounds(const Affine2& localToWorld, glm::vec2& min, glm::vec2& max) const override;
    void Emit(QuadBatch& batch, const WorldView& view, const Affine2& localToWorld) const override;

private:
    /// Rig pixels to the space of the object's map.
    Affine2 RigMap(Affine2 objectMap) const;
};

} // namespace zc
