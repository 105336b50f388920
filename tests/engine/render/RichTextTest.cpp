// The rich-text parser against a table of markups.
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

namespace zc {
namespace {

constexpr Color W = Colors::White;
constexpr Color Red{1, 0, 0, 1};
constexpr Color HalfGreen{0, 1, 0, 128.0f / 255.0f};

struct Case {
    const char* markup;
    std::vector<TextRun> runs;
};

TEST(RichText, ParsesTheTable) {
    const Case cases[] = {
        {"plain", {{"plain", 40, W, false}}},
        {"", {}},
        {"a<b>b</b>c", {{"a", 40, W, false}, {"b", 40, W, true}, {"c", 40, W, false}}},
        {"<size=50%>s</size>n", {{"s", 20, W, false}, {"n", 40, W, false}}},
        {"<size=64>s</size>", {{"s", 64, W, false}}},
        {"<color=#FF0000>r</color>", {{"r", 40, Red, false}}},
        {"<color=#00FF0080>g</color>", {{"g", 40, HalfGreen, false}}},
        {"<color=red>r</color>", {{"r", 40, Red, false}}},
        // Nesting restores the outer style on each closing.
        {"<size=200%>a<size=50%>b</size>c</size>",
         {{"a", 80, W, false}, {"b", 20, W, false}, {"c", 80, W, false}}},
        {"<b><color=#FF0000>x</b>y</color>", {{"x", 40, Red, true}, {"y", 40, Red, false}}},
        // An open tag without its closing lasts to the end.
        {"<b>to the end", {{"to the end", 40, W, true}}},
        // Unknown tags, bad values and unbalanced closings stay as text.
        {"<i>x</i>", {{"<i>x</i>", 40, W, false}}},
        {"a</b>", {{"a</b>", 40, W, false}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x", 40, W, false}}},
        {"<size=abc>x", {{"<size=abc>x", 40, W, false}}},
        {"1 < 2 > 0", {{"1 < 2 > 0", 40, W, false}}},
        {"a <b", {{"a <b", 40, W, false}}},
        // UTF-8 passes through untouched.
        {"<b>金币</b>9", {{"金币", 40, W, true}, {"9", 40, W, false}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseRichText(c.markup, 40, W), c.runs) << c.markup;
    }
}

TEST(RichText, ParsesHexColours) {
    Color c;
    EXPECT_TRUE(ParseHexColor("#336699", c));
    EXPECT_NEAR(c.g, 0x66 / 255.0f, 1e-6f);
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_FALSE(ParseHexColor("336699", c));
    EXPECT_FALSE(ParseHexColor("#3366", c));
    EXPECT_FALSE(ParseHexColor("#33669Z", c));
}

} // namespace
} // namespace zc
