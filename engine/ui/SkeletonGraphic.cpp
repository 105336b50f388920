// UI placement of a rig: its RectTransform's local space, unscaled rig pixels.
#include "engine/ui/SkeletonGraphic.h"

namespace zc {

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    Refresh();
}

void SkeletonGraphic::EmitUi(QuadBatch& batch) {
    if (RectTransform* rect = Rect()) EmitQuads(batch, rect->LocalToScreen(), DrawColor());
}

} // namespace zc
