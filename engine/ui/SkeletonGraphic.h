// A rig animated on a UI canvas (the main menu's hero, the roster's picture): the
// rig's origin sits at the RectTransform's pivot, one rig pixel per canvas unit,
// drawn in the canvas's order like any other UI element.
#pragma once

#include "engine/anim/SkeletonInstance.h"
#include "engine/ui/Graphic.h"

namespace zc {

class SkeletonGraphic : public Graphic, public SkeletonInstance {
public:
    SkeletonGraphic() : SkeletonInstance(static_cast<Component&>(*this)) {}

    void Awake() override;
    void EmitUi(QuadBatch& batch) override;
};

} // namespace zc
