// Bar captions.
#include "game/battle/BarCaption.h"

#include <cmath>

#include "game/tools/TextFormat.h"

namespace zc {

// NaN and infinity become "0" before any formatting, so 4.1 with an infinite max is captioned
// "4.1/0".
std::string BarNumber(float value) {
    return std::isfinite(value) ? FormatNumber(static_cast<double>(value), 1) : "0";
}

std::string BarCaption(float value, float max) {
    return BarNumber(value) + "/" + BarNumber(max);
}

} // namespace zc
