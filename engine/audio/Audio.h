// The engine's audio service: the current device and its per-frame update.
#pragma once

#include "engine/audio/AudioDevice.h"

namespace zc::Audio {

/// The current device; the null device until Init picks another.
AudioDevice& Device();

/// Chooses the device: OpenAL when preferred and available, otherwise the null device
/// (a missing sound device is logged once). Call before creating sources: voices of a
/// replaced device are no longer updated.
void Init(bool preferOpenAL);

/// Once per frame from the engine loop, with the real (unscaled) frame time in seconds.
void Update(float realDelta);

} // namespace zc::Audio
