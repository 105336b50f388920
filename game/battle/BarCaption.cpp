// Bar captions.
#include "game/battle/BarCaption.h"

#include <charconv>
#include <cmath>

namespace zc {

std::string BarNumber(float value) {
    if (!std::isfinite(value)) return "0";
    char buffer[64]; // fixed form of a float: up to 39 integer digits
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                std::chars_format::fixed, 1);
    std::string text(buffer, result.ptr);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text == "-0" ? "0" : text;
}

std::string BarCaption(float value, float max) {
    return BarNumber(value) + "/" + BarNumber(max);
}

} // namespace zc
