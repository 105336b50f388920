// A sound clip: short clips decode to samples on first use, long ones (music) keep
// their encoded Vorbis bytes and stream them, so loading the game's clips stays fast.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/VorbisStream.h"

namespace zc {

class AudioClip {
public:
    /// Clips longer than this are kept encoded and decoded while they play.
    static constexpr float StreamingThresholdSeconds = 10.0f;

    /// From the bytes of an .ogg file; none (with *error) when its headers are damaged. The
    /// length comes from the stream's last page; the samples of a short clip are decoded on first
    /// use, and a stream the decoder refuses past its headers then plays silent (with a warning).
    static std::shared_ptr<const AudioClip> FromOgg(std::string name, std::string bytes, std::string* error);
    /// From the bytes of a 16-bit PCM .wav file; none (with *error) when damaged.
    static std::shared_ptr<const AudioClip> FromWav(std::string name, std::string_view bytes,
                                                    std::string* error);

    const std::string& Name() const { return name_; }
    /// Seconds.
    float Length() const { return sampleRate_ > 0 ? float(double(frames_) / sampleRate_) : 0.0f; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t Frames() const { return frames_; }
    bool IsStreamed() const { return streamed_; }

    /// Interleaved 16-bit samples of a short clip, decoded by the first call; empty when streamed.
    const std::vector<int16_t>& Samples() const;
    /// A fresh decoder at the start of a streamed clip (null when the decoder refuses it); it reads
    /// this clip's bytes, so keep the clip alive.
    std::unique_ptr<VorbisStream> OpenStream() const;

private:
    AudioClip() = default;
    /// The samples of a short .ogg clip from its bytes, which are let go afterwards.
    void DecodeEncoded() const;

    std::string name_;
    int channels_ = 0;
    int sampleRate_ = 0;
    int64_t frames_ = 0;
    bool streamed_ = false;
    // Filled once, on first use, by whichever caller needs the samples first.
    mutable std::once_flag decodeOnce_;
    mutable std::vector<int16_t> samples_;
    mutable std::string encoded_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// The clip stored at a path below the assets root (.ogg or .wav), named after the file stem.
AudioClipPtr LoadClip(std::string_view relativePath, std::string* error);

/// Every .ogg and .wav clip directly in a folder below the assets root, in listing (name) order.
/// Other files and damaged clips are skipped, each with one log line.
std::vector<AudioClipPtr> LoadClipsFromFolder(std::string_view relativeFolder);

} // namespace zc
