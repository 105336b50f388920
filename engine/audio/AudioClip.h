// A sound clip: decoded samples for short clips, encoded Vorbis bytes streamed
// on demand for long ones (music), so loading the game's clips stays fast.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/VorbisStream.h"

namespace zc {

class AudioClip {
  public:
    /// Clips longer than this are kept encoded and decoded while they play.
    static constexpr float StreamingThresholdSeconds = 10.0f;

    /// From the bytes of an .ogg file; none (with *error) when damaged.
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
    bool IsStreamed() const { return !encoded_.empty(); }

    /// Interleaved 16-bit samples of a decoded clip; empty when streamed.
    const std::vector<int16_t>& Samples() const { return samples_; }
    /// A fresh decoder at the start of a streamed clip; it reads this clip's bytes, so keep the clip alive.
    std::unique_ptr<VorbisStream> OpenStream() const;

  private:
    AudioClip() = default;

    std::string name_;
    int channels_ = 0;
    int sampleRate_ = 0;
    int64_t frames_ = 0;
    std::vector<int16_t> samples_;
    std::string encoded_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// The clip stored at a path below the assets root (.ogg or .wav), named after the file stem.
AudioClipPtr LoadClip(std::string_view relativePath, std::string* error);

/// Every .ogg and .wav clip directly in a folder below the assets root, in listing (name) order.
/// Other files and damaged clips are skipped, each with one log line.
std::vector<AudioClipPtr> LoadClipsFromFolder(std::string_view relativeFolder);

} // namespace zc
