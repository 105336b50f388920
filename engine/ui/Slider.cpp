// Slider value and fill.
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace zc {

// Clamps a value and writes its share of the range into the fill's right anchor, again each
// LateUpdate since the range fields can change directly.
void Slider::SetValue(float value) {
    // Sorted because std::clamp needs low before high; reversed ranges work.
    value_ = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    UpdateFill();
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::UpdateFill() {
    RectTransform* fill = fillRect.Get();
    if (!fill) return;
    fill->anchorMin.x = 0;
    fill->anchorMax.x = NormalizedValue();
}

void Slider::OnEnable() {
    UpdateFill();
}

void Slider::LateUpdate() {
    UpdateFill();
}

} // namespace zc
