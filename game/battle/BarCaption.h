// Captions of the hero's health bar ("37.5/120"): a whole number where the value is whole, else
// one decimal, so the models' exact values never show as float noise ("22.549999").
#pragma once

#include <string>

namespace zc {

/// One value as a bar shows it: rounded to one decimal, ".0" dropped ("4.1", "100", "0").
std::string BarNumber(float value);
/// "value/max" with both written as BarNumber does.
std::string BarCaption(float value, float max);

} // namespace zc
