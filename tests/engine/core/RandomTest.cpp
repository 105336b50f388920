// The seedable generator: reproducible sequences, range ends, rough uniformity.
#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace zc {
namespace {

// Checks the generator by fixing a seed and then drawing, so each run sees the same numbers and
// the statistical bounds do not flicker. The plain Random calls share one global sequence, which
// is why each test seeds before drawing. A Stream carries its own state, and the last test shows
// that using one leaves the global sequence where it was.
std::vector<uint32_t> Draws(uint64_t seed) {
    Random::Seed(seed);
    std::vector<uint32_t> out;
    for (int i = 0; i < 16; ++i)
        out.push_back(Random::NextU32());
    return out;
}

TEST(Random, SameSeedSameSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
    Random::Seed(7);
    EXPECT_EQ(Random::CurrentSeed(), 7u);
}

TEST(Random, IntRangeIsHalfOpen) {
    Random::Seed(1);
    std::map<int, int> counts;
    for (int i = 0; i < 6000; ++i)
        ++counts[Random::Range(-2, 4)];
    ASSERT_EQ(counts.size(), 6u) << "every value of [-2, 4) and nothing else";
    EXPECT_EQ(counts.begin()->first, -2);
    EXPECT_EQ(counts.rbegin()->first, 3);
    // 6000 draws over six values give about 1000 each.
    for (const auto& [value, count] : counts)
        EXPECT_NEAR(count, 1000, 150) << "value " << value;
    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its start";
    EXPECT_EQ(Random::Range(5, 3), 5);
}

TEST(Random, IntRangeCoversTheWholeIntSpan) {
    Random::Seed(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 64; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int, so computing it with
        // signed arithmetic would overflow.
        int v = Random::Range(INT32_MIN, INT32_MAX);
        negative |= v < 0;
        positive |= v > 0;
        EXPECT_LT(v, INT32_MAX);
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeStaysWithinBothEndsAndIsUniform) {
    Random::Seed(2);
    int buckets[10] = {};
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Range(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
        // Each bucket is 0.6 / 10 = 0.06 wide. A draw at the upper end, 0.7, can compute index 10,
        // one past the array, so it is folded into bucket 9.
        ++buckets[std::min(9, static_cast<int>((v - 0.1f) / 0.06f))];
    }
    for (int count : buckets)
        EXPECT_NEAR(count, 2000, 250);
}

TEST(Random, AStreamOfItsOwnLeavesTheGameSequenceAlone) {
    Random::Seed(42);
    // Elements of a braced list are evaluated left to right, so the three draws are stored in
    // sequence order.
    uint32_t expected[3] = {Random::NextU32(), Random::NextU32(), Random::NextU32()};
    Random::Seed(42);
    Random::Stream clouds(7);
    for (int i = 0; i < 100; ++i) {
        int whole = clouds.Range(5, 10);
        float real = clouds.Range(-1.0f, 1.0f);
        ASSERT_TRUE(whole >= 5 && whole < 10) << whole;
        ASSERT_TRUE(real >= -1.0f && real <= 1.0f) << real;
    }
    for (uint32_t value : expected)
        EXPECT_EQ(Random::NextU32(), value);
}

} // namespace
} // namespace zc
