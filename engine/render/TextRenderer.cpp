// World text layout and drawing.
#include "engine/render/TextRenderer.h"


namespace zc {

const TextLayoutResult* TextRenderer::Layout(float pixelsPerUnit) const {
    if (style.text.empty()) return nullptr;
    return cache_.Get(style, glm::vec2(0), glm::vec2(0), pixelsPerUnit);
}

bool TextRenderer::Bounds(const Affine2& map, glm::vec2& min, glm::vec2& max) const {
    const TextLayoutResult* layout = Layout(lastPixelsPerUnit_);
    if (!layout || layout->glyphs.empty()) return false;
    min = max = map.Apply(layout->glyphs.front().min);
    for (const LaidGlyph& g : layout->glyphs) {
        for (glm::vec2 p : {map.Apply(g.min), map.Apply(g.max), map.Apply({g.min.x, g.max.y}), map.Apply({g.max.x, g.min.y})}) {
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
    }
    return true;
}

void TextRenderer::Emit(QuadBatch& batch, const WorldView& view, const Affine2& localToWorld) const {
    lastPixelsPerUnit_ = view.pixelsPerUnit;
    const TextLayoutResult* layout = Layout(view.pixelsPerUnit);
    if (layout) EmitGlyphs(batch, *layout, view.Map(localToWorld), Colors::White);
}

} // namespace zc
