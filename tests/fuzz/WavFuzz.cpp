// Fuzz target: the WAV clip decoder on any bytes. A decoded clip has a usable layout and whole frames.
#include "engine/audio/WavDecoder.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zc;
    std::string error;
    const std::optional<PcmData> pcm = DecodeWav(fuzz::AsText(data, size), &error);
    if (!pcm) {
        fuzz::Require(!error.empty(), "a refused clip has a reason");
        return 0;
    }
    fuzz::Require(pcm->channels == 1 || pcm->channels == 2, "a clip is mono or stereo");
    fuzz::Require(pcm->sampleRate > 0, "a clip has a sample rate");
    fuzz::Require(pcm->samples.size() % size_t(pcm->channels) == 0, "a clip holds whole frames");
    return 0;
}
