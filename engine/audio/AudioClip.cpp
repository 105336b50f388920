// Clip creation from OGG and WAV bytes, and loading a folder of clips.
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace zc {

namespace {

// The result keeps its dot, so "sfx/Hit.OGG" gives ".ogg". A dot before the last slash belongs to
// a folder name: "music.v2/theme" has no extension and gives an empty string.
std::string LowerExtension(std::string_view path) {
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    std::string ext(path.substr(dot));
    // Taking the character as unsigned matters: std::tolower is undefined for the negative values
    // a plain char may hold.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

// Only the last dot of the file name is cut, so "sfx/hit.soft.wav" becomes "hit.soft".
std::string Stem(std::string_view path) {
    size_t slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

// Appends everything the stream still holds to out, and reports false when out is empty
// afterwards.
bool DecodeAll(VorbisStream& stream, std::vector<int16_t>& out) {
    constexpr int ChunkFrames = 4096;
    const int channels = stream.Channels();
    // Clamped because a negative length would turn into an enormous size_t.
    out.reserve(size_t(std::max<int64_t>(stream.LengthFrames(), 0)) * channels);
    std::vector<int16_t> chunk(size_t(ChunkFrames) * channels);
    for (int got; (got = stream.Read(chunk.data(), ChunkFrames)) > 0;) {
        // Read counts frames while the vectors count samples: 4096 stereo frames are 8192 samples.
        out.insert(out.end(), chunk.begin(), chunk.begin() + ptrdiff_t(got) * channels);
    }
    return !out.empty();
}

} // namespace

AudioClipPtr AudioClip::FromOgg(std::string name, std::string bytes, std::string* error) {
    std::optional<VorbisInfo> info = VorbisStream::Probe(bytes, error);
    if (!info) return nullptr;
    // The constructor is private, which rules out std::make_shared.
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = info->channels;
    clip->sampleRate_ = info->sampleRate;
    clip->frames_ = info->lengthFrames;
    // Length() divides frames_ by sampleRate_, so both must be set before this line.
    clip->streamed_ = clip->Length() > StreamingThresholdSeconds;
    if (clip->frames_ <= 0) {
        // A stream that does not tell its length is decoded now: its length is that of its samples.
        std::unique_ptr<VorbisStream> stream = VorbisStream::Open(bytes, error);
        if (!stream) return nullptr;
        if (!DecodeAll(*stream, clip->samples_)) {
            if (error) *error = "no audio could be decoded";
            return nullptr;
        }
        // Interleaved samples hold one value per channel: 88200 stereo samples are 44100 frames.
        // This clip stays unstreamed however long it is, and its empty encoded_ makes
        // DecodeEncoded leave the samples alone.
        clip->frames_ = int64_t(clip->samples_.size()) / clip->channels_;
        return clip;
    }
    // Moved last, since probing and opening above still read the bytes.
    clip->encoded_ = std::move(bytes);
    return clip;
}

// A WAV clip is never streamed, whatever its length: its samples are ready at once and encoded_
// stays empty.
AudioClipPtr AudioClip::FromWav(std::string name, std::string_view bytes, std::string* error) {
    std::optional<PcmData> pcm = DecodeWav(bytes, error);
    if (!pcm) return nullptr;
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = pcm->channels;
    clip->sampleRate_ = pcm->sampleRate;
    clip->frames_ = int64_t(pcm->samples.size()) / pcm->channels;
    clip->samples_ = std::move(pcm->samples);
    return clip;
}

// Callers on several threads may arrive together: one decodes while the others wait, and later
// calls return the finished samples.
const std::vector<int16_t>& AudioClip::Samples() const {
    std::call_once(decodeOnce_, [this] { DecodeEncoded(); });
    return samples_;
}

// Returns early for a streamed clip, whose bytes OpenStream still needs, and for a clip that got
// its samples at creation.
void AudioClip::DecodeEncoded() const {
    if (streamed_ || encoded_.empty()) return;
    std::unique_ptr<VorbisStream> stream = VorbisStream::Open(encoded_, nullptr);
    // After a failure the bytes go as well, so the clip stays silent and the warning comes once.
    if (!stream || !DecodeAll(*stream, samples_))
        Log::Warning("audio: clip %s decodes to no sound", name_.c_str());
    // The decoder reads encoded_ in place, so it has to go before the bytes do.
    stream.reset();
    // Swapping with a temporary frees the memory, which clear() need not do.
    std::string().swap(encoded_); // the samples replace the bytes
}

std::unique_ptr<VorbisStream> AudioClip::OpenStream() const {
    return IsStreamed() ? VorbisStream::Open(encoded_, nullptr) : nullptr;
}

AudioClipPtr LoadClip(std::string_view relativePath, std::string* error) {
    std::string ext = LowerExtension(relativePath);
    if (ext != ".ogg" && ext != ".wav") {
        if (error) *error = "not an .ogg or .wav file";
        return nullptr;
    }
    std::optional<std::string> bytes = Assets::ReadFile(relativePath, error);
    if (!bytes) return nullptr;
    // FromOgg takes over the bytes because the clip may keep them; FromWav only reads them during
    // the call.
    if (ext == ".ogg") return AudioClip::FromOgg(Stem(relativePath), std::move(*bytes), error);
    return AudioClip::FromWav(Stem(relativePath), *bytes, error);
}

std::vector<AudioClipPtr> LoadClipsFromFolder(std::string_view relativeFolder) {
    std::vector<AudioClipPtr> clips;
    for (const std::string& path : Assets::ListFolder(relativeFolder)) {
        std::string ext = LowerExtension(path);
        // Tested here as well as in LoadClip, so that a foreign file gets an info line and not the
        // warning for damaged clips.
        if (ext != ".ogg" && ext != ".wav") {
            Log::Info("audio: skipping %s (not an .ogg or .wav clip)", path.c_str());
            continue;
        }
        std::string error;
        if (AudioClipPtr clip = LoadClip(path, &error)) {
            clips.push_back(std::move(clip));
        } else {
            Log::Warning("audio: skipping damaged clip %s: %s", path.c_str(), error.c_str());
        }
    }
    return clips;
}

} // namespace zc
