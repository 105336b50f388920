// The layout cache: a cache laid out again over older, longer texts gives what a fresh layout gives.
#include "engine/render/TextStyle.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTestSupport.h"

namespace zc {
namespace {

// Checks that a layout cache used for one text after another carries nothing over from the earlier
// ones. Each result is compared, field by field and glyph by glyph, with a fresh LayoutText over
// runs built by hand from the same style.
void ExpectSameLayout(const TextLayoutResult& a, const TextLayoutResult& b) {
    EXPECT_EQ(a.size, b.size);
    EXPECT_EQ(a.lineCount, b.lineCount);
    EXPECT_EQ(a.glyphMin, b.glyphMin);
    EXPECT_EQ(a.glyphMax, b.glyphMax);
    // Ends the comparison on a mismatch, so the loop cannot index past the end of b.
    ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
    for (size_t i = 0; i < a.glyphs.size(); ++i) {
        EXPECT_EQ(a.glyphs[i].glyph, b.glyphs[i].glyph) << i;
        EXPECT_EQ(a.glyphs[i].min, b.glyphs[i].min) << i;
        EXPECT_EQ(a.glyphs[i].max, b.glyphs[i].max) << i;
        EXPECT_EQ(a.glyphs[i].color, b.glyphs[i].color) << i;
    }
}

TEST(TextLayoutCache, ReusedCacheLaysOutLikeAFreshOne) {
    test::UseFixtureAssets();
    // Each text follows a different one in the same cache: shorter, longer, tags, none, empty.
    const char* texts[] = {"<size=200%>Wide</size>\nline <color=red>two</color> and more",
                           "7",
                           "",
                           "Crit <b>1280</b>",
                           "x <unknown> y",
                           "12\n3456"};
    // Declared outside both loops on purpose: a cache made per text would have nothing old to
    // leave behind.
    TextLayoutCache reused;
    for (bool rich : {true, false}) {
        for (const char* text : texts) {
            TextStyle style;
            style.text = text;
            style.richText = rich;
            style.outline = true;
            const TextLayoutResult* got = reused.Get(style, {0, 0}, {300, 200}, 1);
            TextLayoutInput in;
            // Without rich text the tags are ordinary characters, so the whole text is expected as
            // one run.
            in.runs = rich ? ParseRichText(text, style.fontSize, style.color)
                           : std::vector<TextRun>{{text, style.fontSize, style.color, false}};
            // rectMin and outlineColor are not set here, so the comparison also relies on their
            // defaults matching the {0, 0} passed to Get and the colour the style gives.
            in.rectMax = {300, 200};
            in.outline = true;
            in.outlineWidth = style.outlineWidth;
            ASSERT_TRUE(got);
            SCOPED_TRACE(std::string(text) + (rich ? " rich" : " plain"));
            ExpectSameLayout(*got, LayoutText(*Font::Get(), in));
        }
    }
}

} // namespace
} // namespace zc
