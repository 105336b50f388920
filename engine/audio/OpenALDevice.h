// The OpenAL device (OpenAL Soft on desktop, the browser's OpenAL on the web).
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace zc {

/// Opens the default output; none, with the reason in *error, when there is no sound device.
std::unique_ptr<AudioDevice> OpenOpenALDevice(std::string* error);

} // namespace zc
