// Trauma, its decay and the noisy offset.
#include "game/battle/feedback/CameraShake.h"

#include <algorithm>
#include <cmath>

namespace zc {

namespace {
// Sum of two incommensurate sines: smooth, bounded by 1, and never repeating visibly.
float Wobble(float t, float phase) {
    return 0.6f * std::sin(t * 6.2832f + phase) + 0.4f * std::sin(t * 14.137f + 2.3f * phase);
}
} // namespace

void CameraShake::Add(float trauma) {
    trauma_ = std::clamp(trauma_ + trauma, 0.0f, 1.0f);
}

glm::vec2 CameraShake::Step(float dt) {
    trauma_ = std::max(0.0f, trauma_ - decay * dt);
    if (trauma_ <= 0) return {0, 0};
    clock_ += dt * frequency / 6.2832f;
    float amount = maxOffset * trauma_ * trauma_;
    return {amount * Wobble(clock_, 0.0f), amount * Wobble(clock_, 1.7f)};
}

} // namespace zc
