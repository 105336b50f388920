// Text layout: styled runs into glyph rectangles inside a label's rectangle, with
// line breaks at '\n' and (when wrapping) at spaces or between CJK characters (never
// before closing punctuation such as "，" nor after an opening bracket),
// alignment left/centre/right x top/middle/bottom, and outline glyphs.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/RichText.h"

namespace zc {

class Font;
struct Glyph;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextLayoutInput {
    std::vector<TextRun> runs;
    glm::vec2 rectMin{0}, rectMax{0}; // the label's rectangle, local units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float pixelsPerUnit = 1; // screen pixels per local unit: glyphs are rasterised at that size
    bool outline = false;
    float outlineWidth = 1; // local units
    Color outlineColor = Colors::Black;
};

struct LaidGlyph {
    const Glyph* glyph;
    glm::vec2 min, max; // local units
    Color color;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;      // outline glyphs first, then the fill, in reading order
    glm::vec2 size{0};                  // extent of the laid-out lines, local units
    glm::vec2 glyphMin{0}, glyphMax{0}; // the box around every glyph rectangle, local units
    int lineCount = 0;
    bool brokeWord = false; // wrapping had to split a word that is wider than the line
};

TextLayoutResult LayoutText(Font& font, const TextLayoutInput& input);
/// The same into result, reusing its storage.
void LayoutText(Font& font, const TextLayoutInput& input, TextLayoutResult& result);

/// Decodes one UTF-8 code point at text[i] and advances i (bad bytes read as U+FFFD).
uint32_t DecodeUtf8(std::string_view text, size_t& i);

} // namespace zc
