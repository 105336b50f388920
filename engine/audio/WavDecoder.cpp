// RIFF/WAVE parsing: walks the chunks, takes "fmt " and "data", ignores the rest.
#include "engine/audio/WavDecoder.h"

#include <cstring>

namespace zc {

namespace {

// Turns a whole WAV image in memory into interleaved 16-bit samples. DecodeWav walks the chunk
// list once, remembering the format fields and a view of the sample bytes, and judges them only
// after the walk, so the two chunks may come in either order. The little-endian readers check no
// bounds: each caller must first make sure the bytes are there. Every refusal goes through Fail,
// which tolerates a null error pointer.
uint32_t ReadU32(std::string_view bytes, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t ReadU16(std::string_view bytes, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return uint16_t(p[0] | p[1] << 8);
}

std::optional<PcmData> Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return std::nullopt;
}

struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;
};

} // namespace

std::optional<PcmData> DecodeWav(std::string_view bytes, std::string* error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return Fail(error, "not a RIFF/WAVE file");
    }
    std::optional<Format> format;
    std::string_view data;
    bool haveData = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string_view id = bytes.substr(at, 4);
        size_t size = ReadU32(bytes, at + 4);
        size_t body = at + 8;
        // The loop condition keeps body within bytes.size(), so this subtraction cannot wrap,
        // whereas body + size could where size_t has 32 bits.
        if (size > bytes.size() - body) {
            // A truncated data chunk keeps what is there; any other short chunk is damage.
            if (id != "data") return Fail(error, "truncated chunk");
            size = bytes.size() - body;
        }
        // A fmt chunk under 16 bytes is passed over, so it ends as "no fmt chunk"; when a chunk
        // repeats, the last one wins.
        if (id == "fmt " && size >= 16) {
            format = Format{ReadU16(bytes, body), ReadU16(bytes, body + 2), ReadU32(bytes, body + 4),
                            ReadU16(bytes, body + 14)};
        } else if (id == "data") {
            data = bytes.substr(body, size);
            haveData = true;
        }
        // A chunk of 5 bytes with its body at 20 puts the next header at 26.
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    if (!format) return Fail(error, "no fmt chunk");
    if (!haveData) return Fail(error, "no data chunk");
    if (format->tag != 1 || format->bitsPerSample != 16) return Fail(error, "only 16-bit PCM is supported");
    if (format->channels != 1 && format->channels != 2)
        return Fail(error, "only mono or stereo is supported");
    if (format->sampleRate == 0 || format->sampleRate > 384000) return Fail(error, "bad sample rate");

    PcmData pcm{.channels = format->channels, .sampleRate = int(format->sampleRate), .samples = {}};
    size_t frameBytes = size_t(2) * format->channels;
    // Dividing first drops an incomplete last frame: 10 stereo bytes make 2 frames of 4 bytes, so
    // 4 samples.
    pcm.samples.resize(data.size() / frameBytes * format->channels);
    for (size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = int16_t(ReadU16(data, i * 2));
    return pcm;
}

} // namespace zc
