// Holds the current audio device and falls back to the null device.
#include "engine/audio/Audio.h"

#include <memory>
#include <string>

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenALDevice.h"
#include "engine/core/Log.h"

namespace zc::Audio {

namespace {

// Built on the first call, so Device and Update work even before Init has run.
std::unique_ptr<AudioDevice>& Current() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    return device;
}

} // namespace

AudioDevice& Device() {
    return *Current();
}

void Init(bool preferOpenAL) {
    if (preferOpenAL) {
        std::string error;
        if (auto device = OpenOpenALDevice(&error)) {
            // Drops the previous device; voices already made from it stay with their holders but
            // get no more updates.
            Current() = std::move(device);
            return;
        }
        Log::Warning("audio: %s; playing silently on the null device", error.c_str());
    }
    // Reached when OpenAL is not wanted or failed to open; any earlier device is replaced here
    // too.
    Current() = std::make_unique<NullAudioDevice>();
}

void Update(float realDelta) {
    Current()->Update(realDelta);
}

} // namespace zc::Audio
