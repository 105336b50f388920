// Grow with an ease-out, hold the colour, then fade.
#include "game/battle/feedback/Flourish.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace zc {

// Awake records the object's authored scale and alpha, Replay rewinds the age, and Update turns
// the age into a fraction from 0 to 1 for Apply. Apply works from the recorded values, so repeated
// replays do not add up.
void Flourish::Awake() {
    sprite_ = GetComponent<SpriteRenderer>();
    graphic_ = GetComponent<Graphic>();
    baseScale_ = GetTransform().LocalScale();
    if (float* alpha = Alpha()) baseAlpha_ = *alpha;
}

void Flourish::OnEnable() {
    Replay();
}

void Flourish::Replay() {
    age_ = 0;
    Apply(0);
}

void Flourish::Update() {
    if (!Playing()) return;
    age_ += Time::UnscaledDeltaTime();
    Apply(std::min(age_ / duration, 1.0f));
    if (!Playing() && deactivate) GetGameObject().SetActive(false);
}

void Flourish::Apply(float t) {
    // Ease-out: halfway through, grow is already 0.75, so scales 1 to 1.5 give 1.375.
    float grow = 1 - (1 - t) * (1 - t);
    GetTransform().SetLocalScale(baseScale_ * (fromScale + (toScale - fromScale) * grow));
    if (float* alpha = Alpha()) {
        // A fadeFrom of 1 or more means no fade, and avoids dividing by zero.
        float fade = fadeFrom < 1 ? std::clamp((t - fadeFrom) / (1 - fadeFrom), 0.0f, 1.0f) : 0.0f;
        *alpha = baseAlpha_ * (1 - fade);
    }
}

float* Flourish::Alpha() const {
    if (SpriteRenderer* sprite = sprite_.Get()) return &sprite->color.a;
    if (Graphic* graphic = graphic_.Get()) return &graphic->color.a;
    return nullptr;
}

} // namespace zc
