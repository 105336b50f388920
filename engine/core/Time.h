// Frame time: scaled and unscaled deltas, the global time scale, the frame-rate
// target. The engine advances it once per frame; everything else only reads it.
#pragma once

namespace zc::Time {

namespace detail {
struct State {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float time = 0;
    float unscaledTime = 0;
    float timeScale = 1;
    int frameCount = 0;
    int targetFrameRate = -1;
};
/// The clock's state, read inline: game code asks for the delta many times a frame.
inline State state;
} // namespace detail

/// Scaled frame time in seconds (capped at MaximumDeltaTime before scaling).
inline float DeltaTime() {
    return detail::state.deltaTime;
}
/// Real frame time in seconds, not scaled (still capped).
inline float UnscaledDeltaTime() {
    return detail::state.unscaledDeltaTime;
}
/// Scaled and unscaled time since start.
inline float TimeSinceStart() {
    return detail::state.time;
}
inline float UnscaledTimeSinceStart() {
    return detail::state.unscaledTime;
}
/// The fixed step of physics, seconds of scaled time (1/50).
inline float FixedDeltaTime() {
    return 0.02f;
}
inline int FrameCount() {
    return detail::state.frameCount;
}

inline float TimeScale() {
    return detail::state.timeScale;
}
/// Negative values are treated as 0.
void SetTimeScale(float scale);

/// Frames per second the platform loop aims for; -1 means as fast as possible.
int TargetFrameRate();
void SetTargetFrameRate(int fps);

constexpr float MaximumDeltaTime = 1.0f / 3.0f;

/// Engine only: begins a frame that took realDelta seconds.
void BeginFrame(float realDelta);
/// Tests only: back to the state of a fresh process.
void Reset();

} // namespace zc::Time
