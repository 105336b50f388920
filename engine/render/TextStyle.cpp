// Layout caching and glyph emission.
#include "engine/render/TextStyle.h"

#include <glm/glm.hpp>

#include "engine/render/QuadBatch.h"
#include "engine/render/SpriteMesh.h"

namespace zc {

namespace {

/// The style's runs into runs, reusing its storage: a text without tags is one run of the base style.
void FillRuns(const TextStyle& style, std::vector<TextRun>& runs) {
    // Text without '<' skips the parser, though an empty rich text still goes through it.
    bool plain = !style.richText || (!style.text.empty() && style.text.find('<') == std::string::npos);
    if (!plain) {
        runs = ParseRichText(style.text, style.fontSize, style.color);
        return;
    }
    runs.resize(1);
    runs[0].text.assign(style.text);
    runs[0].size = style.fontSize;
    runs[0].color = style.color;
    // The run is reused and may still be bold from an earlier parsed text.
    runs[0].bold = false;
}

} // namespace

// The result points into this cache and is overwritten by the next call with other arguments. The
// font is looked up before the cache is tried, so a missing font gives null even when a layout is
// held.
const TextLayoutResult* TextLayoutCache::Get(const TextStyle& style, glm::vec2 rectMin, glm::vec2 rectMax,
                                             float pixelsPerUnit) {
    Font* font = Font::Get(style.fontPath);
    if (!font) return nullptr;
    // Without valid_, a first call whose arguments equal the initial member values would return a
    // layout never made.
    if (valid_ && style == style_ && rectMin == rectMin_ && rectMax == rectMax_ &&
        pixelsPerUnit == pixelsPerUnit_)
        return &layout_;
    TextLayoutInput& in = input_;
    FillRuns(style, in.runs);
    in.rectMin = rectMin;
    in.rectMax = rectMax;
    in.alignment = style.alignment;
    in.wrap = style.wrap;
    in.pixelsPerUnit = pixelsPerUnit;
    in.outline = style.outline;
    in.outlineWidth = style.outlineWidth;
    // The outline fades with the text: outline alpha 1 on text of alpha 0.5 gives 0.5.
    in.outlineColor = {style.outlineColor.r, style.outlineColor.g, style.outlineColor.b,
                       style.outlineColor.a * style.color.a};
    LayoutText(*font, in, layout_);
    style_ = style;
    rectMin_ = rectMin;
    rectMax_ = rectMax;
    pixelsPerUnit_ = pixelsPerUnit;
    valid_ = true;
    return &layout_;
}

void EmitGlyphs(QuadBatch& batch, const TextLayoutResult& layout, const Affine2& map, Color tint) {
    // Unrotated text lands on whole pixels, so glyph texels meet screen pixels one to one.
    bool upright = map.xAxis.y == 0 && map.yAxis.x == 0;
    for (const LaidGlyph& g : layout.glyphs) {
        glm::vec2 corners[4] = {map.Apply(g.min), map.Apply({g.max.x, g.min.y}), map.Apply(g.max),
                                map.Apply({g.min.x, g.max.y})};
        if (upright) {
            // One shift for all four corners keeps the glyph's size: a first corner at x 10.3
            // moves the whole quad by -0.3.
            glm::vec2 shift = glm::round(corners[0]) - corners[0];
            for (glm::vec2& c : corners)
                c += shift;
        }
        glm::vec4 uv = g.glyph->uv;
        // Same corner order as above: (x, y) of the uv belongs to the glyph's min, (z, w) to its
        // max.
        glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
        batch.Add(g.glyph->page, corners, uvs, PackColor(g.color * tint));
    }
}

} // namespace zc
