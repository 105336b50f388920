// The sound output behind one interface: a device makes voices (one playing
// position each) and advances them once per frame.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioVoice.h"

namespace zc {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// "null" or "OpenAL".
    virtual std::string_view Name() const = 0;
    /// A new voice; it keeps what it needs of the device alive, but only the current device updates it.
    virtual std::shared_ptr<AudioVoice> CreateVoice() = 0;
    /// Once per frame with the real (unscaled) frame time in seconds: ends finished voices, refills streams.
    virtual void Update(float realDelta) = 0;
};

} // namespace zc
