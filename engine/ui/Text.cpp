// Label layout and drawing.
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"

namespace zc {

const TextLayoutResult* Text::LaidOut() {
    RectTransform* rect = Rect();
    if (!rect) return nullptr;
    UiRect r = rect->LocalRect();
    TextStyle style{text, fontSize, color, alignment, richText, wrap, outline, outlineColor, outlineWidth, fontPath};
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
