// The health bar's feedback: the health as a number on the bar, and a lighter "damage taken"
// bar behind the fill that holds where the health was for a moment after a hit, then drains
// down to it, so a player sees how much a strike took. Reads the Slider on its own object.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace zc {

class HurtBar : public Component {
public:
    static constexpr float HoldSeconds = 0.45f;   ///< the lag stands still this long after a hit
    static constexpr float DrainPerSecond = 0.8f; ///< then sinks this share of the bar per second

    // Set in the template.
    GameObjectRef lag;     ///< a RectTransform stretched like the slider's fill
    GameObjectRef caption; ///< a Text showing "health/max"

    /// Shown fraction of the lag bar (0..1).
    float LagFraction() const { return lagFraction_; }

    void Start() override;
    /// After the frame's health changes; runs on unscaled time, so the lag drains under a pause too.
    void LateUpdate() override;

private:
    void ShowCaption(float value, float max);

    float lagFraction_ = 1;
    float lastFraction_ = 1;
    float hold_ = 0;
    float shownValue_ = -1, shownMax_ = -1;
};

} // namespace zc
