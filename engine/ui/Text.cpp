// Label layout and drawing.
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"

namespace zc {

const TextLayoutResult* Text::LaidOut() {
    RectTransform* rect = Rect();
    if (!rect) return nullptr;
    UiRect r = rect->LocalRect();
    // Asked every frame a label draws: assigning into the kept style reuses its strings' storage.
    TextStyle& style = style_;
    style.text = text;
    style.fontSize = fontSize;
    style.color = color;
    style.alignment = alignment;
    style.richText = richText;
    style.wrap = wrap;
    style.outline = outline;
    style.outlineColor = outlineColor;
    style.outlineWidth = outlineWidth;
    style.fontPath = fontPath;
    if (shrinkToFit) {
        // Glyph advances scale with the font size, so one measure at full size gives the size that fits.
        style.wrap = false;
        const TextLayoutResult* natural = natural_.Get(style, r.min, r.max, Canvas::ScaleFactor());
        const float width = r.max.x - r.min.x;
        if (!natural || natural->size.x <= width || width <= 0) return natural;
        style.fontSize *= width / natural->size.x;
    }
    return cache_.Get(style, r.min, r.max, Canvas::ScaleFactor());
}

glm::vec2 Text::PreferredSize() {
    const TextLayoutResult* layout = LaidOut();
    return layout ? layout->size : glm::vec2(0);
}

void Text::EmitUi(QuadBatch& batch) {
    if (text.empty()) return;
    const TextLayoutResult* layout = LaidOut();
    if (layout) EmitGlyphs(batch, *layout, Rect()->LocalToScreen(), tint);
}

} // namespace zc
