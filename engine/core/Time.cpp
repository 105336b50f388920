// Frame time state.
#include "engine/core/Time.h"

#include <algorithm>

namespace zc::Time {

void SetTimeScale(float scale) {
    // The current delta is already computed, so a new scale acts from the next BeginFrame().
    detail::state.timeScale = std::max(0.0f, scale);
}
int TargetFrameRate() {
    return detail::state.targetFrameRate;
}
void SetTargetFrameRate(int fps) {
    detail::state.targetFrameRate = fps;
}

void BeginFrame(float realDelta) {
    detail::State& s = detail::state;
    // A 1 s stall counts as 1/3 s, and at scale 0.5 it advances time by 1/6 s.
    s.unscaledDeltaTime = std::clamp(realDelta, 0.0f, MaximumDeltaTime);
    s.deltaTime = s.unscaledDeltaTime * s.timeScale;
    s.time += s.deltaTime;
    s.unscaledTime += s.unscaledDeltaTime;
    ++s.frameCount;
}

void Reset() {
    detail::state = detail::State{};
}

} // namespace zc::Time
