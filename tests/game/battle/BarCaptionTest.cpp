// Bar captions: one decimal at most, a whole number where the value is whole, no float noise.
#include "game/battle/BarCaption.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zc {
namespace {

TEST(BarCaption, WritesOneDecimalAtMost) {
    const std::pair<float, const char*> cases[] = {
        {100, "100"},     {37.5f, "37.5"},      {4.1f, "4.1"}, {22.55f, "22.5"}, // 22.549999 as a float
        {14.35f, "14.4"}, {74.96f, "75"},       {0.04f, "0"},  {-0.04f, "0"},
        {-3.26f, "-3.3"}, {1e9f, "1000000000"}, {NAN, "0"},    {INFINITY, "0"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(BarNumber(value), text) << value;
    EXPECT_EQ(BarCaption(4.1f, 22.55f), "4.1/22.5");
}

} // namespace
} // namespace zc
