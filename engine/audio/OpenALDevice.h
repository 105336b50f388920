// The OpenAL device (OpenAL Soft on desktop, the browser's OpenAL on the web).
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace zc {

/// Opens the default output; none, with the reason in *error, when there is no sound device.
std::unique_ptr<AudioDevice> OpenOpenALDevice(std::string* error);

/// An OpenAL device that mixes only when asked: nothing reaches a sound card and no time passes
/// between two Render calls, so a test hears exactly what the real mixer makes of its voices.
class OpenALLoopbackDevice : public AudioDevice {
public:
    static constexpr int Channels = 2;

    /// Mixes the next frames of every playing voice into `stereo`, interleaved left and right (half
    /// its size in frames), full scale at ±1. Floats, which the mixer leaves undithered: silence is 0.
    virtual void Render(std::span<float> stereo) = 0;
};

/// A loopback device mixing stereo at `sampleRate`; none, with the reason in *error, where
/// the OpenAL library has no loopback (the browser's).
std::unique_ptr<OpenALLoopbackDevice> OpenOpenALLoopback(int sampleRate, std::string* error);

} // namespace zc
