// A display-only slider: a value between min and max drives its fill rect (the
// fill's right anchor is the normalised value).
#pragma once

#include "engine/scene/Component.h"

namespace zc {

class RectTransform;

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    /// The fill stretched from the left of its parent to the value.
    ComponentRef<RectTransform> fillRect;

    float Value() const { return value_; }
    /// Clamped to [min, max]; the fill follows at once.
    void SetValue(float value);
    /// 0..1 between min and max.
    float NormalizedValue() const;

    void OnEnable() override;
    void LateUpdate() override;

private:
    void UpdateFill();

    float value_ = 0;
};

} // namespace zc
