// Fuzz target: OGG clip loading on any bytes, decoding a short clip at once and a long one through its
// stream, as playback would. A loaded clip is mono or stereo with a rate and whole frames.
#include "engine/audio/AudioClip.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zc;
    std::string error;
    AudioClipPtr clip = AudioClip::FromOgg("fuzz", std::string(fuzz::AsText(data, size)), &error);
    if (!clip) {
        fuzz::Require(!error.empty(), "a refused clip has a reason");
        return 0;
    }
    fuzz::Require(clip->Channels() == 1 || clip->Channels() == 2, "a clip is mono or stereo");
    fuzz::Require(clip->SampleRate() > 0, "a clip has a sample rate");
    fuzz::Require(clip->Samples().size() % size_t(clip->Channels()) == 0, "a clip holds whole frames");
    if (std::unique_ptr<VorbisStream> stream = clip->OpenStream()) {
        std::vector<int16_t> chunk(4096 * size_t(stream->Channels()));
        // A stream of garbage can claim any length; a few seconds of it are enough.
        for (int chunks = 0; chunks < 64 && stream->Read(chunk.data(), 4096) > 0; ++chunks) {
        }
    }
    return 0;
}
