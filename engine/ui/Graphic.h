// The base of drawn UI elements (Image, Text): a colour, a tint that button
// transitions set, and whether it is a raycast target for the pointer.
#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace zc {

class QuadBatch;

class Graphic : public Component {
public:
    Color color = Colors::White;
    bool raycastTarget = true;
    /// Multiplies the colour; owned by a Button's colour transition.
    Color tint = Colors::White;

    Color DrawColor() const { return color * tint; }
    RectTransform* Rect() const;
    /// Whether the screen point lies inside the element's rect.
    bool HitTest(glm::vec2 screen) const;
    /// Appends the element's quads in screen pixels.
    virtual void EmitUi(QuadBatch& batch) = 0;

    /// Gives the object a RectTransform when it has none.
    void Awake() override;
};

} // namespace zc
