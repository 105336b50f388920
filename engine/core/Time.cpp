// Frame time state.
#include "engine/core/Time.h"

#include <algorithm>

namespace zc::Time {

namespace {

struct State {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float time = 0;
    float unscaledTime = 0;
    float timeScale = 1;
    int frameCount = 0;
    int targetFrameRate = -1;
};

State& Current() {
    static State state;
    return state;
}

} // namespace

float DeltaTime() { return Current().deltaTime; }
float UnscaledDeltaTime() { return Current().unscaledDeltaTime; }
float TimeSinceStart() { return Current().time; }
float UnscaledTimeSinceStart() { return Current().unscaledTime; }
float FixedDeltaTime() { return 0.02f; }
int FrameCount() { return Current().frameCount; }
float TimeScale() { return Current().timeScale; }
void SetTimeScale(float scale) { Current().timeScale = std::max(0.0f, scale); }
int TargetFrameRate() { return Current().targetFrameRate; }
void SetTargetFrameRate(int fps) { Current().targetFrameRate = fps; }

void BeginFrame(float realDelta) {
    State& s = Current();
    s.unscaledDeltaTime = std::clamp(realDelta, 0.0f, MaximumDeltaTime);
    s.deltaTime = s.unscaledDeltaTime * s.timeScale;
    s.time += s.deltaTime;
    s.unscaledTime += s.unscaledDeltaTime;
    ++s.frameCount;
}

void Reset() { Current() = State{}; }

} // namespace zc::Time
