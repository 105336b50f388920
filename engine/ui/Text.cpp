// Label layout caching and drawing.
#include "engine/ui/Text.h"

#include "engine/render/QuadBatch.h"
#include "engine/ui/Canvas.h"

namespace zc {

Text::Key Text::CurrentKey() const {
    RectTransform* rect = Rect();
    UiRect r = rect ? rect->LocalRect() : UiRect{};
    return {text,    fontPath, fontSize, outlineWidth, Canvas::ScaleFactor(), alignment, richText, wrap,
            outline, color,    outlineColor, r.min, r.max};
}

const TextLayoutResult* Text::Layout() {
    Font* font = Font::Get(fontPath);
    if (!font) return nullptr;
    Key key = CurrentKey();
    if (cached_ && key == cachedKey_) return &layout_;
    TextLayoutInput in;
    in.runs = richText ? ParseRichText(text, fontSize, color) : std::vector<TextRun>{{text, fontSize, color, false}};
    in.rectMin = key.rectMin;
    in.rectMax = key.rectMax;
    in.alignment = alignment;
    in.wrap = wrap;
    in.pixelsPerUnit = key.scale;
    in.outline = outline;
    in.outlineWidth = outlineWidth;
    in.outlineColor = {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * color.a};
    layout_ = LayoutText(*font, in);
    cachedKey_ = std::move(key);
    cached_ = true;
    return &layout_;
}

glm::vec2 Text::PreferredSize() {
    const TextLayoutResult* layout = Layout();
    return layout ? layout->size : glm::vec2(0);
}

void Text::EmitUi(QuadBatch& batch) {
    RectTransform* rect = Rect();
    if (!rect || text.empty()) return;
    const TextLayoutResult* layout = Layout();
    if (!layout) return;
    Affine2 map = rect->LocalToScreen();
    for (const LaidGlyph& g : layout->glyphs) {
        glm::vec2 corners[4] = {map.Apply(g.min), map.Apply({g.max.x, g.min.y}), map.Apply(g.max),
                                map.Apply({g.min.x, g.max.y})};
        glm::vec4 uv = g.glyph->uv;
        glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
        batch.Add(g.glyph->page, corners, uvs, PackColor(g.color * tint));
    }
}

} // namespace zc
