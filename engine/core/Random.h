// The one seedable random generator of the game. Every draw the game's rules make goes
// through it, so a seed reproduces a whole battle on every platform (the generator and
// the mapping to ranges are our own, not the standard library's). Looks that no rule reads
// draw from a Stream of their own.
#pragma once

#include <cstdint>

namespace zc::Random {

void Seed(uint64_t seed);
uint64_t CurrentSeed();

/// Whole number with a <= n < b; returns a when b <= a.
int Range(int a, int b);
/// Real number with a <= x <= b (both ends included).
float Range(float a, float b);
/// Real number in [0, 1], both ends included.
float Value();
/// Raw 32 random bits.
uint32_t NextU32();

/// A generator of its own, with the same ranges, for looks that must not shift the game's
/// sequence (clouds drifting over the menu): a seed then reproduces a battle however long the
/// screens before it were shown.
class Stream {
public:
    explicit Stream(uint64_t seed);
    int Range(int a, int b);
    float Range(float a, float b);

private:
    uint32_t s_[4];
};

} // namespace zc::Random
