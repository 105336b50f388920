// Numbered placeholders as the game's language texts and labels use them.
#include "game/tools/TextFormat.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace zc::test {

// Checks the placeholder formatter and its number conversion through tables of inputs and exact
// outputs. Text that cannot be filled stays as written, and a D width counts digits without the
// sign, so -7 with D2 becomes -07.
TEST(TextFormat, FillsNumberedPlaceholders) {
    struct Case {
        std::string pattern;
        std::string expected;
    };
    const Case cases[] = {
        {"Wave {0}", "Wave 3"},
        {"{1}/{0}", "37.5/3"},
        {"{0}{0}", "33"},
        {"{2:D2}:{0:D2}", "-07:03"},
        {"{0:D1}", "3"},
        {"{3}", "plain"},
        {"{{0}} is {0}", "{0} is 3"},
        {"}}{{", "}{"},
        {"{4} stays", "{4} stays"}, // no such argument
        {"{x} {0", "{x} {0"},       // malformed
        {"{0:D}", "3"},
        {"{0:F2} {0:X}", "{0:F2} {0:X}"}, // unsupported forms
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFormat(c.pattern, {3, 37.5f, -7, "plain"}), c.expected) << c.pattern;
}

TEST(TextFormat, PadWidthIsBoundedAndEveryIntegerHasDigits) {
    const std::string widest(32, '0');
    EXPECT_EQ(TextFormat("{0:D32}", {0}), widest);
    // 32 is the widest pad accepted; a larger or negative width leaves the whole placeholder
    // untouched.
    EXPECT_EQ(TextFormat("{0:D33} {0:D2147483647} {0:D-1}", {0}), "{0:D33} {0:D2147483647} {0:D-1}");
    // The lowest 64-bit integer has no positive counterpart, so its digits cannot come from plain
    // negation. It has 19 digits, so D20 adds one zero after the sign.
    EXPECT_EQ(TextFormat("{0} {0:D20}", {INT64_MIN}), "-9223372036854775808 -09223372036854775808");
    EXPECT_EQ(TextFormat("{0}", {INT64_MAX}), "9223372036854775807");
    // A direct call has no pattern to reject, so the width is cut to 32: 31 zeros and the 5.
    EXPECT_EQ(FormatArg(5).ToText(1 << 30), widest.substr(1) + "5");
}

TEST(TextFormat, RealsAsPlainDecimalsOfAtMostTwoPlaces) {
    struct Case {
        float value;
        const char* text;
    };
    // Trailing zeros are dropped after rounding, and a value that rounds to zero loses its minus
    // sign, as -0.001 does.
    const Case cases[] = {{100.0f, "100"},      {37.5f, "37.5"},    {0.7f, "0.7"},     {0.1f + 0.2f, "0.3"},
                          {-0.0f, "0"},         {1e7f, "10000000"}, {-2.25f, "-2.25"}, {1.0f / 3, "0.33"},
                          {39.600002f, "39.6"}, {-0.001f, "0"},     {2.999f, "3"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value), c.text);
    EXPECT_EQ(FormatNumber(0.1), "0.1");
    EXPECT_EQ(TextFormat("+{0}", {12.0f}), "+12");
}

} // namespace zc::test
