// Health bar number and lagging damage bar.
#include "game/battle/hud/HurtBar.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/BarCaption.h"

namespace zc {

// Trails a second bar behind the health slider, so a loss stays visible for a moment. Each
// LateUpdate compares the slider's fraction with the previous frame's, holds the lag after a drop,
// then drains it. Start sets both fractions equal, so no false lag shows at first.
void HurtBar::Start() {
    if (const Slider* slider = GetComponent<Slider>())
        lagFraction_ = lastFraction_ = slider->NormalizedValue();
}

void HurtBar::LateUpdate() {
    const Slider* slider = GetComponent<Slider>();
    if (!slider) return;
    ShowCaption(slider->Value(), slider->maxValue);
    float now = slider->NormalizedValue();
    if (now < lastFraction_) hold_ = HoldSeconds; // every hit holds the lag anew
    lastFraction_ = now;
    if (now >= lagFraction_) {
        lagFraction_ = now; // a heal fills at once
        hold_ = 0;
    } else if (hold_ > 0) {
        hold_ -= Time::UnscaledDeltaTime();
    } else {
        // Falling from 0.8 to 0.6, the lag waits at 0.8, then slides down and stops exactly at
        // 0.6.
        lagFraction_ = std::max(now, lagFraction_ - DrainPerSecond * Time::UnscaledDeltaTime());
    }
    if (GameObject* bar = lag.Get()) {
        if (auto* rect = bar->GetComponent<RectTransform>()) {
            rect->anchorMin.x = 0;
            rect->anchorMax.x = lagFraction_;
        }
    }
}

void HurtBar::ShowCaption(float value, float max) {
    if (value == shownValue_ && max == shownMax_) return;
    GameObject* label = caption.Get();
    Text* text = label ? label->GetComponent<Text>() : nullptr;
    if (!text) return;
    text->SetText(BarCaption(value, max));
    // Stored only once the text is written, so a missing label is tried again next frame.
    shownValue_ = value;
    shownMax_ = max;
}

} // namespace zc
