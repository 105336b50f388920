// Reads RIFF/WAVE files holding 16-bit PCM, mono or stereo.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zc {

/// Interleaved 16-bit samples with their layout.
struct PcmData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;
};

/// The samples of a WAV file, or none with the reason in *error (never throws).
std::optional<PcmData> DecodeWav(std::string_view bytes, std::string* error);

} // namespace zc
