// Damage numbers round to the nearest whole number, halves to the even neighbour.
#pragma once

#include <cmath>

namespace zc {

/// 2.5 -> 2, 3.5 -> 4, 17.5 -> 18.
inline float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

} // namespace zc
