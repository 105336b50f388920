// Line breaking and alignment with the project's font.
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/RenderTestSupport.h"

namespace zc {
namespace {

// Lays out short texts with the project's font and checks line breaks, alignment, outlines, glyph
// sizes and glyph pages, and decodes UTF-8 with bad bytes in it. SetUp fetches the font before
// each test of the fixture. Lay wraps a text into a single white run of size 20 in a rect 200 high
// with its corner at the origin, so a test names only the width, wrapping or anchor it varies.
// Tests that need an outline or single glyphs call LayoutText or the font directly.
class TextLayout : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseFixtureAssets();
        font = Font::Get();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests and Lay can
        // dereference font without checking it.
        ASSERT_NE(font, nullptr);
    }

    TextLayoutResult Lay(std::string text, float width, bool wrap = true,
                         TextAnchor align = TextAnchor::UpperLeft) {
        TextLayoutInput in;
        in.runs = {{std::move(text), 20, Colors::White, false}};
        in.rectMin = {0, 0};
        in.rectMax = {width, 200};
        in.wrap = wrap;
        in.alignment = align;
        return LayoutText(*font, in);
    }

    Font* font = nullptr;
};

TEST_F(TextLayout, BreaksLines) {
    struct Case {
        const char* text;
        float width;
        bool wrap;
        // 0 stands for "more than one line", where the exact count is left open.
        int lines;
        bool brokeWord = false;
    };
    // At 61 wide, three full-width glyphs of 20 fit. "一二三" would fit too, but then "，" would start
    // the next line, so "三" moves down with it and "三，四" takes 60. In the same way "一（二" would
    // leave "）" first on a line, and the break goes before "（".
    const Case cases[] = {
        {"one line", 1000, true, 1},
        {"two\nlines", 1000, true, 2},
        {"trailing\n", 1000, true, 2},
        {"word word word word", 60, true, 4},          // a break at each space
        {"word word word word", 60, false, 1},         // no wrapping: runs past the rect
        {"unbreakablewordislong", 60, true, 0, true},  // forced breaks: more than one line
        {"中文可以在任意两个字之间换行", 60, true, 0}, // CJK breaks anywhere
        {"一二三，四五", 61, true, 3}, // "，" never starts a line: "一二" / "三，四" / "五"
        {"一（二）三", 61, true, 3},   // nor "（" ends one: "一" / "（二）" / "三"
    };
    for (const Case& c : cases) {
        TextLayoutResult r = Lay(c.text, c.width, c.wrap);
        if (c.lines > 0)
            EXPECT_EQ(r.lineCount, c.lines) << c.text;
        else
            EXPECT_GT(r.lineCount, 1) << c.text;
        EXPECT_EQ(r.brokeWord, c.brokeWord) << c.text;
        if (c.wrap) {
            // The slack of 20 is the font size, which is the width of one full-width glyph.
            EXPECT_LE(r.size.x, c.width + 20) << c.text;
        } // a single glyph may stick out
    }
}

TEST_F(TextLayout, AlignsInTheRect) {
    // The first and last glyph are the outer ones only because "abc" is a single line without an
    // outline.
    auto leftOf = [](const TextLayoutResult& r) { return r.glyphs.front().min.x; };
    auto rightOf = [](const TextLayoutResult& r) { return r.glyphs.back().max.x; };
    TextLayoutResult left = Lay("abc", 300, true, TextAnchor::UpperLeft);
    TextLayoutResult centre = Lay("abc", 300, true, TextAnchor::MiddleCenter);
    TextLayoutResult right = Lay("abc", 300, true, TextAnchor::LowerRight);
    EXPECT_NEAR(leftOf(left), 0, 3);
    EXPECT_NEAR((leftOf(centre) + rightOf(centre)) / 2, 150, 3);
    EXPECT_NEAR(rightOf(right), 300, 3);
    // y grows upwards: UpperLeft puts the text near 200 and LowerRight near 0.
    EXPECT_GT(left.glyphs.front().max.y, 180); // at the top of 0..200
    EXPECT_LT(right.glyphs.front().min.y, 20); // at the bottom
    float mid = (centre.glyphs.front().min.y + centre.glyphs.front().max.y) / 2;
    EXPECT_NEAR(mid, 100, 8);
}

TEST_F(TextLayout, OutlineGlyphsComeFirstAndAreLarger) {
    TextLayoutInput in;
    in.runs = {{"A", 30, Colors::White, false}};
    in.rectMax = {200, 100};
    in.outline = true;
    in.outlineWidth = 2;
    in.outlineColor = Colors::Black;
    TextLayoutResult r = LayoutText(*font, in);
    // One letter gives two glyphs, the outline copy before the fill, so that drawing them in order
    // leaves the fill on top.
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_EQ(r.glyphs[0].color, Colors::Black);
    EXPECT_EQ(r.glyphs[1].color, Colors::White);
    // An outline 2 wide on both sides makes the copy 2 + 2 = 4 wider than the letter.
    EXPECT_NEAR(r.glyphs[0].max.x - r.glyphs[0].min.x, r.glyphs[1].max.x - r.glyphs[1].min.x + 4, 1);
}

TEST_F(TextLayout, ServesChineseAndLatinFromTheOneFontAtEachSize) {
    for (int size : {16, 40, 96}) {
        const Glyph& jin = font->GetGlyph(0x91D1, size); // 金
        ASSERT_NE(jin.page, nullptr) << size;
        EXPECT_NEAR(jin.advance, size, 1) << size; // full width
        EXPECT_GT(jin.size.y, size * 0.6f) << size;
        const Glyph& a = font->GetGlyph('a', size);
        ASSERT_NE(a.page, nullptr);
        EXPECT_LT(a.advance, size * 0.7f);
    }
    // The glyphs of all three sizes share a single page.
    EXPECT_EQ(font->PageCount(), 1u);
}

TEST_F(TextLayout, GlyphPagesGrowWhenFull) {
    // These pointers are held while more glyphs are added, so a cached glyph must keep its address
    // even when a new page is opened.
    std::vector<const Glyph*> glyphs;
    // Runs until a glyph no longer fits on the first page, so the last one pushed is the one that
    // opened the second.
    for (uint32_t c = 0x4E00; font->PageCount() < 2; ++c) {
        glyphs.push_back(&font->GetGlyph(c, Font::MaxRasterSize, 2));
        ASSERT_LT(glyphs.size(), 1000u) << "a page should hold about a hundred 96 px glyphs";
    }
    EXPECT_NE(glyphs.front()->page, glyphs.back()->page);
    EXPECT_EQ(&font->GetGlyph(0x4E00, Font::MaxRasterSize, 2), glyphs.front()); // cached, same place
    EXPECT_TRUE(glyphs.back()->page->Dirty());
}

TEST(Utf8, DecodesAndReplacesBadBytes) {
    std::string text = "a\xE9\x87\x91\xFF";
    // DecodeUtf8 moves i past the bytes it used: 1 after the letter, 4 after the three-byte
    // character, 5 after the stray 0xFF.
    size_t i = 0;
    EXPECT_EQ(DecodeUtf8(text, i), 'a');
    EXPECT_EQ(DecodeUtf8(text, i), 0x91D1u); // 金
    EXPECT_EQ(DecodeUtf8(text, i), 0xFFFDu);
    EXPECT_EQ(i, text.size());
    // The lead byte announces three bytes but the text ends after two: this must give the
    // replacement character without reading past the end.
    std::string cut = "\xE9\x87";
    i = 0;
    EXPECT_EQ(DecodeUtf8(cut, i), 0xFFFDu);
}

} // namespace
} // namespace zc
