// The one seedable random generator of the game. Every random draw goes through
// it, so a seed reproduces a whole battle on every platform (the generator and
// the mapping to ranges are our own, not the standard library's).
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

} // namespace zc::Random
