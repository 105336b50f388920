// Line breaking, alignment and glyph placement.
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/render/Font.h"

namespace zc {

namespace {

// Turns styled runs into positioned glyph rectangles in three passes. Decode flattens the runs
// into one Char per code point with its advance, BreakLines cuts that array into Lines, which are
// index ranges with measured sizes, and LayoutText walks the lines from the top, calling
// PlaceGlyph for each character. Sizes are rounded to whole screen pixels for the font and divided
// back to local units. Each Char points into the input's runs, so the array means something only
// during the call that filled it.
struct Char {
    uint32_t codepoint;
    const TextRun* run;
    float advance; // local units
};

// Trailing spaces stay inside the range but not in the width, so they don't shift centred or
// right-aligned text. A '\n' belongs to no line's range.
struct Line {
    size_t begin, end; // chars [begin, end)
    float width;       // without trailing spaces
    float height, ascent;
};

bool IsCjk(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x3000 && c <= 0x303F);
}

bool IsSpace(uint32_t c) {
    return c == ' ' || c == '\t';
}

/// Punctuation that must not begin a line (it belongs to the text before it).
bool ClosesLine(uint32_t c) {
    static constexpr uint32_t closing[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F,
                                           0xFF1A, 0xFF1B, 0xFF09, 0x300D, 0x300F, 0x3011,
                                           0x2026, 0xFF05, 0x201D, 0x2019, 0x30FC};
    for (uint32_t k : closing) {
        if (c == k) return true;
    }
    return false;
}

/// Brackets that must not end a line (they belong to the text after them).
bool OpensLine(uint32_t c) {
    return c == 0xFF08 || c == 0x300C || c == 0x300E || c == 0x3010 || c == 0x201C;
}

/// Whether a line may break between chars[i - 1] and chars[i] without a space.
bool BreaksBetween(uint32_t before, uint32_t after) {
    return (IsCjk(after) || IsCjk(before)) && !ClosesLine(after) && !OpensLine(before);
}

// At least 1, so that RasterSize never divides by zero.
int PixelSize(float size, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
}

/// The raster size serving a pixel size and the factor its bitmap is drawn at.
int RasterSize(int pixelSize, float& magnify) {
    // Above the font's largest raster the bitmap is stretched: twice the maximum gives magnify 2,
    // anything up to it gives 1.
    int raster = std::min(pixelSize, Font::MaxRasterSize);
    magnify = static_cast<float>(pixelSize) / static_cast<float>(raster);
    return raster;
}

// Integer division: below 48 pixels bold adds 1 pixel, from 48 it adds 2.
int BoldPixels(int pixelSize) {
    return std::max(1, pixelSize / 24);
}

float AdvanceOf(Font& font, uint32_t c, const TextRun& run, float ppu) {
    float magnify;
    int px = PixelSize(run.size, ppu);
    int raster = RasterSize(px, magnify);
    float advance = font.GetGlyph(c, raster).advance * magnify;
    // Bold is counted in final screen pixels, so it is added after magnifying. PlaceGlyph widens
    // the glyph by the same amount.
    if (run.bold) advance += BoldPixels(px);
    return advance / ppu;
}

void Decode(Font& font, const TextLayoutInput& in, std::vector<Char>& chars) {
    chars.clear();
    for (const TextRun& run : in.runs) {
        for (size_t i = 0; i < run.text.size();) {
            uint32_t c = DecodeUtf8(run.text, i);
            float advance = c == '\n' ? 0 : AdvanceOf(font, c, run, in.pixelsPerUnit);
            chars.push_back({c, &run, advance});
        }
    }
}

void FinishLine(Font& font, const std::vector<Char>& chars, Line& line, float ppu, float fallbackSize) {
    line.width = 0;
    float sum = 0;
    line.height = line.ascent = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
        sum += chars[i].advance;
        if (!IsSpace(chars[i].codepoint)) line.width = sum;
    }
    // An empty line still looks at the character at its begin, which is its '\n', and so takes the
    // height of the run holding it. The second test covers an empty line at the end of the text,
    // which has no such character.
    for (size_t i = line.begin; i < std::max(line.end, line.begin + 1) && i < chars.size(); ++i) {
        float px = chars[i].run->size * ppu;
        line.height = std::max(line.height, font.LineHeight(px) / ppu);
        line.ascent = std::max(line.ascent, font.Ascent(px) / ppu);
    }
    // No character gave a height, as in an empty text or after a final '\n': the last run's size
    // stands in.
    if (line.height == 0) {
        line.height = font.LineHeight(fallbackSize * ppu) / ppu;
        line.ascent = font.Ascent(fallbackSize * ppu) / ppu;
    }
}

// Greedy: each line takes characters until one overflows, then ends at the last allowed break.
// lastBreak is the index where the next line would begin; a value not beyond begin means the line
// has no break yet.
void BreakLines(Font& font, const std::vector<Char>& chars, const TextLayoutInput& in,
                std::vector<Line>& lines, bool& brokeWord) {
    lines.clear();
    brokeWord = false;
    float maxWidth = in.rectMax.x - in.rectMin.x;
    float fallback = in.runs.empty() ? 10 : in.runs.back().size;
    size_t begin = 0, lastBreak = 0;
    float width = 0;
    auto push = [&](size_t end, size_t next) {
        Line line{begin, end, 0, 0, 0};
        FinishLine(font, chars, line, in.pixelsPerUnit, fallback);
        lines.push_back(line);
        begin = lastBreak = next;
        width = 0;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        uint32_t c = chars[i].codepoint;
        if (c == '\n') {
            push(i, i + 1);
            continue;
        }
        if (i > begin && BreaksBetween(chars[i - 1].codepoint, c)) lastBreak = i;
        // Spaces never overflow, they hang past the edge. The i > begin test leaves at least one
        // character on a line however narrow the rectangle, and the small tolerance keeps rounding
        // from wrapping text that just fits.
        if (in.wrap && i > begin && !IsSpace(c) && width + chars[i].advance > maxWidth + 1e-4f) {
            if (lastBreak <= begin) brokeWord = true; // no place to break since the line began
            size_t at = lastBreak > begin ? lastBreak : i;
            push(at, at);
            // With a width of 4 and advances of 1, "aa bb" overflows at the last b: the line ends
            // at index 3, and the first b is carried over as width 1.
            for (size_t k = at; k < i; ++k)
                width += chars[k].advance; // carried to the new line
        }
        width += chars[i].advance;
        if (IsSpace(c)) lastBreak = i + 1;
    }
    // Runs even with nothing left, so an empty text has one line and "a\n" has two.
    push(chars.size(), chars.size());
}

void PlaceGlyph(Font& font, const Char& ch, glm::vec2 pen, const TextLayoutInput& in, bool outlineLayer,
                std::vector<LaidGlyph>& out) {
    float ppu = in.pixelsPerUnit, magnify;
    int px = PixelSize(ch.run->size, ppu);
    int raster = RasterSize(px, magnify);
    int dilate = ch.run->bold ? BoldPixels(px) : 0;
    if (outlineLayer) dilate += std::max(1, static_cast<int>(std::lround(in.outlineWidth * ppu)));
    // The dilation is in screen pixels but applied to the raster, which is drawn magnified: 4
    // pixels at magnify 2 are 2 in the raster.
    const Glyph& g = font.GetGlyph(ch.codepoint, raster, static_cast<int>(std::lround(dilate / magnify)));
    // Nothing to draw; the caller still moves the pen by the advance.
    if (!g.page) return;
    float k = magnify / ppu;
    glm::vec2 min = pen + g.offset * k;
    // The result keeps the glyph's address, so it is usable only while the font keeps that glyph
    // in place.
    out.push_back({&g, min, min + g.size * k, outlineLayer ? in.outlineColor : ch.run->color});
}

} // namespace

uint32_t DecodeUtf8(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b = byte(i);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // A bad lead byte or a sequence cut off by the end skips a single byte, so decoding picks up
    // again at the next one and i always moves on.
    if (extra < 0 || i + extra >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits: E4 B8 AD starts as 4, then becomes 0x138 and
    // 0x4E2D.
    uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return c;
}

TextLayoutResult LayoutText(Font& font, const TextLayoutInput& in) {
    TextLayoutResult result;
    LayoutText(font, in, result);
    return result;
}

void LayoutText(Font& font, const TextLayoutInput& in, TextLayoutResult& result) {
    // Scratch kept between calls: texts laid out anew every frame (damage numbers) allocate nothing.
    thread_local std::vector<Char> chars;
    thread_local std::vector<Line> lines;
    Decode(font, in, chars);
    BreakLines(font, chars, in, lines, result.brokeWord);
    result.glyphs.clear();
    result.size = result.glyphMin = result.glyphMax = glm::vec2(0);
    float total = 0;
    for (const Line& l : lines) {
        total += l.height;
        result.size.x = std::max(result.size.x, l.width);
    }
    result.size.y = total;
    result.lineCount = static_cast<int>(lines.size());
    // Relies on the order of TextAnchor, three columns per row: LowerCenter is 7, so column 1 and
    // row 2.
    int column = static_cast<int>(in.alignment) % 3, row = static_cast<int>(in.alignment) / 3;
    // y points up and lines go down from top. In a rectangle from 0 to 100, 40 units of
    // middle-aligned text start at 70 and end at 30.
    float top = row == 0   ? in.rectMax.y
                : row == 1 ? (in.rectMin.y + in.rectMax.y + total) * 0.5f
                           : in.rectMin.y + total;
    // The whole outline layer goes first, so no glyph's outline covers a neighbour's fill.
    for (bool outlineLayer : {true, false}) {
        if (outlineLayer && !in.outline) continue;
        float lineTop = top;
        for (const Line& line : lines) {
            float x = column == 0   ? in.rectMin.x
                      : column == 1 ? (in.rectMin.x + in.rectMax.x - line.width) * 0.5f
                                    : in.rectMax.x - line.width;
            glm::vec2 pen(x, lineTop - line.ascent);
            for (size_t i = line.begin; i < line.end; ++i) {
                PlaceGlyph(font, chars[i], pen, in, outlineLayer, result.glyphs);
                pen.x += chars[i].advance;
            }
            lineTop -= line.height;
        }
    }
    // The glyph box stays at zero when nothing was placed.
    if (result.glyphs.empty()) return;
    result.glyphMin = result.glyphs.front().min;
    result.glyphMax = result.glyphs.front().max;
    for (const LaidGlyph& g : result.glyphs) {
        result.glyphMin = glm::min(result.glyphMin, g.min);
        result.glyphMax = glm::max(result.glyphMax, g.max);
    }
}

} // namespace zc
