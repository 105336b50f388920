// Frame time: scaled and unscaled deltas, the global time scale, the frame-rate
// target. The engine advances it once per frame; everything else only reads it.
#pragma once

namespace zc::Time {

/// Scaled frame time in seconds (capped at MaximumDeltaTime before scaling).
float DeltaTime();
/// Real frame time in seconds, not scaled (still capped).
float UnscaledDeltaTime();
/// Scaled and unscaled time since start.
float TimeSinceStart();
float UnscaledTimeSinceStart();
/// The fixed step of physics, seconds of scaled time (1/50).
float FixedDeltaTime();
int FrameCount();

float TimeScale();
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
