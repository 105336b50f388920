// A text in the world (floating damage numbers): the label drawn around the
// object's position, font size in world units, sorted with the world sprites.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/TextStyle.h"

namespace zc {

class TextRenderer : public Drawable {
public:
    TextRenderer() {
        style.fontSize = 1;
        style.alignment = TextAnchor::MiddleCenter;
        style.wrap = false;
        style.outlineWidth = 0.05f;
    }

    /// Its text, size (world units), colour, alignment around the position, outline, rich text.
    TextStyle style;

    void SetText(std::string text) { style.text = std::move(text); }

    bool Bounds(const Affine2& localToWorld, glm::vec2& min, glm::vec2& max) const override;
    void Emit(QuadBatch& batch, const WorldView& view, const Affine2& localToWorld) const override;

private:
    const TextLayoutResult* Layout(float pixelsPerUnit) const;

    mutable TextLayoutCache cache_;
    mutable float lastPixelsPerUnit_ = 40;
};

} // namespace zc
