// Incremental Ogg Vorbis decoding from encoded bytes held in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct stb_vorbis;

namespace zc {

/// What a stream's headers and last page tell without a decoder.
struct VorbisInfo {
    int channels = 0;
    int sampleRate = 0;
    int64_t lengthFrames = 0; ///< the last page's position; 0 when it has none
};

class VorbisStream {
public:
    /// Opens a decoder over bytes that must outlive the stream; none (with *error) when not Vorbis.
    static std::unique_ptr<VorbisStream> Open(std::string_view bytes, std::string* error);
    /// Checks the headers as Open does and reads the length as the decoder would, without
    /// setting the decoder up; none (with *error) when the headers are damaged.
    static std::optional<VorbisInfo> Probe(std::string_view bytes, std::string* error);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    /// Frames (samples per channel) of the whole stream; 0 when unknown or damaged.
    int64_t LengthFrames() const { return lengthFrames_; }

    /// Decodes up to maxFrames interleaved frames into out; fewer (0 at the end) when the stream ends.
    int Read(int16_t* out, int maxFrames);
    /// Back to the first frame.
    void Rewind();

    /// Bytes of decoder memory each stream owns; stb_vorbis allocates only from it, so a header
    /// cannot ask for more, and nothing it allocates outlives the stream (or a refused open).
    static constexpr int ArenaBytes = 512 * 1024;

private:
    VorbisStream(std::unique_ptr<char[]> arena, stb_vorbis* decoder);

    std::unique_ptr<char[]> arena_;
    stb_vorbis* decoder_;
    std::vector<float> floats_; // decoded samples before their conversion to 16 bits
    int channels_ = 0;
    int sampleRate_ = 0;
    int64_t lengthFrames_ = 0;
};

} // namespace zc
