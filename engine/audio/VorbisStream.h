// Incremental Ogg Vorbis decoding from encoded bytes held in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct stb_vorbis;

namespace zc {

class VorbisStream {
  public:
    /// Opens a decoder over bytes that must outlive the stream; none (with *error) when not Vorbis.
    static std::unique_ptr<VorbisStream> Open(std::string_view bytes, std::string* error);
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

  private:
    explicit VorbisStream(stb_vorbis* decoder);

    stb_vorbis* decoder_;
    int channels_ = 0;
    int sampleRate_ = 0;
    int64_t lengthFrames_ = 0;
};

} // namespace zc
