// World text layout and drawing.
#include "engine/render/TextRenderer.h"

#include <glm/glm.hpp>

namespace zc {

// Lays the text out in an empty rectangle at the local origin, so the alignment alone decides how
// it sits around the object. Emit and Bounds share one cached layout: Emit records the pixel scale
// it drew at, and Bounds asks for that same scale. Without text or a font, Bounds returns false
// and Emit draws nothing.
const TextLayoutResult* TextRenderer::Layout(float pixelsPerUnit) const {
    if (style.text.empty()) return nullptr;
    return cache_.Get(style, glm::vec2(0), glm::vec2(0), pixelsPerUnit);
}

bool TextRenderer::Bounds(const Affine2& map, glm::vec2& min, glm::vec2& max) const {
    const TextLayoutResult* layout = Layout(lastPixelsPerUnit_);
    if (!layout || layout->glyphs.empty()) return false;
    auto extend = [&](glm::vec2 lo, glm::vec2 hi) {
        for (glm::vec2 p : {map.Apply(lo), map.Apply(hi), map.Apply({lo.x, hi.y}), map.Apply({hi.x, lo.y})}) {
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
    };
    min = max = map.Apply(layout->glyphs.front().min);
    // Unrotated, each screen axis follows one local axis, so the glyph box bounds exactly what the glyphs do.
    if (map.xAxis.y == 0 && map.yAxis.x == 0) {
        extend(layout->glyphMin, layout->glyphMax);
        return true;
    }
    // Rotated, the corners of the overall box could reach beyond the text, so each glyph is mapped
    // by itself.
    for (const LaidGlyph& g : layout->glyphs)
        extend(g.min, g.max);
    return true;
}

void TextRenderer::Emit(QuadBatch& batch, const WorldView& view, const Affine2& localToWorld) const {
    // Bounds has no view to ask; with another scale here, the two would keep evicting each other's
    // layout from the cache.
    lastPixelsPerUnit_ = view.pixelsPerUnit;
    const TextLayoutResult* layout = Layout(view.pixelsPerUnit);
    if (layout) EmitGlyphs(batch, *layout, view.Map(localToWorld), Colors::White);
}

} // namespace zc
