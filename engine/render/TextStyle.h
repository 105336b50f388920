// What a text label looks like, and a cache that lays it out again only when
// the style, the rectangle or the pixel scale changed. Shared by UI labels and
// world texts.
#pragma once

#include <string>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

namespace zc {

class QuadBatch;
struct Affine2;

struct TextStyle {
    std::string text;
    float fontSize = 40; // the label's units (canvas units, or world units)
    Color color = Colors::White;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    bool outline = false;
    Color outlineColor = Colors::Black;
    float outlineWidth = 2;
    std::string fontPath = Font::DefaultPath;

    bool operator==(const TextStyle&) const = default;
};

class TextLayoutCache {
public:
    /// The layout of the style in [rectMin, rectMax] at pixelsPerUnit; null when the font is missing.
    const TextLayoutResult* Get(const TextStyle& style, glm::vec2 rectMin, glm::vec2 rectMax,
                                float pixelsPerUnit);

private:
    TextStyle style_;
    glm::vec2 rectMin_{0}, rectMax_{0};
    float pixelsPerUnit_ = 0;
    bool valid_ = false;
    TextLayoutInput input_; // kept so that laying out again reuses its storage
    TextLayoutResult layout_;
};

/// Appends the laid-out glyphs mapped to the screen, colours multiplied by tint.
void EmitGlyphs(QuadBatch& batch, const TextLayoutResult& layout, const Affine2& map, Color tint);

} // namespace zc
