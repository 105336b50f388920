// World placement of a rig: the object's transform, then rig pixels per world unit.
#include "engine/anim/SkeletonAnimation.h"

namespace zc {

Affine2 SkeletonAnimation::RigMap(Affine2 objectMap) const {
    const float unitsPerPixel = OnCanvas() ? 1.0f : 1.0f / Pose().Rig().ppu;
    objectMap.xAxis *= unitsPerPixel;
    objectMap.yAxis *= unitsPerPixel;
    return objectMap;
}

bool SkeletonAnimation::Bounds(const Affine2& localToWorld, glm::vec2& min, glm::vec2& max) const {
    return QuadBounds(RigMap(localToWorld), min, max);
}

void SkeletonAnimation::Emit(QuadBatch& batch, const WorldView& view, const Affine2& localToWorld) const {
    EmitQuads(batch, RigMap(view.Map(localToWorld)), color);
}

} // namespace zc
