// OpenAL voices over core AL/ALC 1.1 only: short clips play from one shared
// buffer each, long clips stream through a few queued buffers refilled by Update.
#include "engine/audio/OpenALDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/audio/LibraryChatter.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace zc {

namespace {

ALenum FormatOf(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

#ifdef ALC_SOFT_loopback
using RenderSamples = LPALCRENDERSAMPLESSOFT;
#else
using RenderSamples = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
#endif

/// The device and context, kept alive by every voice, with one buffer per decoded clip.
class Context {
public:
    Context(ALCdevice* device, ALCcontext* context, RenderSamples render)
        : device_(device), context_(context), render_(render) {}
    ~Context() {
        for (auto& [key, entry] : buffers_)
            alDeleteBuffers(1, &entry.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// The buffer holding a decoded clip's samples, uploaded on first use.
    ALuint BufferFor(const AudioClipPtr& clip) {
        auto found = buffers_.find(clip.get());
        if (found != buffers_.end() && found->second.clip.lock() == clip) return found->second.buffer;
        DropBuffersOfGoneClips();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        const auto& samples = clip->Samples();
        alBufferData(buffer, FormatOf(clip->Channels()), samples.data(),
                     ALsizei(samples.size() * sizeof(int16_t)), clip->SampleRate());
        buffers_[clip.get()] = {clip, buffer};
        return buffer;
    }

    /// Mixes the next frames of a loopback device.
    void Render(std::span<float> stereo) {
        ZC_ASSERT(render_, "only a loopback device mixes on demand");
        ZC_ASSERT(stereo.size() % OpenALLoopbackDevice::Channels == 0, "a stereo block holds whole frames");
        if (render_)
            render_(device_, stereo.data(), ALCsizei(stereo.size() / OpenALLoopbackDevice::Channels));
    }

private:
    // A clip no voice holds any more is attached to no source, so its buffer can go.
    void DropBuffersOfGoneClips() {
        std::erase_if(buffers_, [](auto& item) {
            if (!item.second.clip.expired()) return false;
            alDeleteBuffers(1, &item.second.buffer);
            return true;
        });
    }

    struct Entry {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };
    ALCdevice* device_;
    ALCcontext* context_;
    RenderSamples render_; // null but on a loopback device
    std::unordered_map<const AudioClip*, Entry> buffers_;
};

/// The decoder and queued buffers of a voice playing a streamed clip.
struct Stream {
    static constexpr int BufferCount = 4;
    static constexpr int BufferFrames = 8192; // four of these hold about 0.75 s at 44.1 kHz

    std::unique_ptr<VorbisStream> decoder;
    std::array<ALuint, BufferCount> buffers{};
    std::vector<int16_t> scratch;
    int64_t framesPlayed = 0; // frames of buffers already played and unqueued
};

class Voice final : public AudioVoice {
public:
    explicit Voice(std::shared_ptr<Context> context) : context_(std::move(context)) {
        alGetError();
        alGenSources(1, &source_);
        if (alGetError() != AL_NO_ERROR) {
            source_ = 0;
            Log::Warning("audio: OpenAL could not create another source; this one stays silent");
        }
    }
    ~Voice() override {
        if (!source_) return;
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
        if (stream_.buffers[0] != 0) alDeleteBuffers(Stream::BufferCount, stream_.buffers.data());
    }

    void Play() override {
        if (!source_ || !Clip()) return;
        if (Clip()->IsStreamed()) return StartStream();
        alSourceRewind(source_);
        alSourcePlay(source_);
    }
    void Pause() override {
        if (SourceState() == AL_PLAYING) alSourcePause(source_);
    }
    void UnPause() override {
        if (SourceState() == AL_PAUSED) alSourcePlay(source_);
    }
    void Stop() override {
        if (!source_) return;
        alSourceStop(source_);
        if (IsStreaming()) {
            alSourcei(source_, AL_BUFFER, 0); // unqueues every stream buffer of the stopped source
            streamPlaying_ = false;
            stream_.framesPlayed = 0;
        }
    }
    bool IsPlaying() const override {
        if (IsStreaming()) return streamPlaying_ && SourceState() != AL_PAUSED;
        return SourceState() == AL_PLAYING;
    }
    float Time() const override {
        if (!source_ || !Clip() || Clip()->SampleRate() <= 0) return 0.0f;
        if (!IsStreaming()) {
            ALfloat seconds = 0;
            alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
            return seconds;
        }
        ALint offset = 0;
        alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
        int64_t frames = stream_.framesPlayed + offset;
        if (Clip()->Frames() > 0) frames %= Clip()->Frames();
        return float(double(frames) / Clip()->SampleRate());
    }

    /// Per frame: hands played stream buffers back to the decoder and requeues them.
    void Refill() {
        if (!IsStreaming() || !streamPlaying_) return;
        ALint processed = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0; --processed) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            ALint bytes = 0;
            alGetBufferi(buffer, AL_SIZE, &bytes);
            stream_.framesPlayed += bytes / ALint(sizeof(int16_t) * Clip()->Channels());
            FillAndQueue(buffer); // queues nothing once a non-looping clip has ended
        }
        ALint queued = 0; // every played buffer is unqueued by now: these are still to play
        alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
        if (SourceState() == AL_STOPPED) {
            if (queued > 0) {
                alSourcePlay(source_); // the queue ran dry during a long frame: carry on
            } else {
                Stop();
            }
        }
    }

protected:
    void OnClipChanged() override {
        if (!source_) return;
        alSourcei(source_, AL_BUFFER, 0);
        stream_.decoder.reset();
        if (!Clip()) return;
        if (Clip()->IsStreamed()) {
            stream_.decoder = Clip()->OpenStream();
            if (stream_.buffers[0] == 0) alGenBuffers(Stream::BufferCount, stream_.buffers.data());
            alSourcei(source_, AL_LOOPING, AL_FALSE); // looping is done by rewinding the decoder
        } else {
            alSourcei(source_, AL_BUFFER, ALint(context_->BufferFor(Clip())));
            OnLoopChanged();
        }
    }
    void OnGainChanged() override {
        if (source_) alSourcef(source_, AL_GAIN, Gain());
    }
    void OnLoopChanged() override {
        if (source_ && !IsStreaming()) alSourcei(source_, AL_LOOPING, Loop() ? AL_TRUE : AL_FALSE);
    }

private:
    bool IsStreaming() const { return stream_.decoder != nullptr; }

    ALint SourceState() const {
        ALint state = AL_INITIAL;
        if (source_) alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state;
    }

    void StartStream() {
        if (!IsStreaming()) return;
        Stop();
        stream_.decoder->Rewind();
        for (ALuint buffer : stream_.buffers) {
            if (FillAndQueue(buffer) == 0) break;
        }
        streamPlaying_ = true;
        alSourcePlay(source_);
    }

    /// Decodes the next frames into the buffer (wrapping around when looping) and queues it; 0 at the end.
    int FillAndQueue(ALuint buffer) {
        const int channels = Clip()->Channels();
        stream_.scratch.resize(size_t(Stream::BufferFrames) * channels);
        int filled = 0;
        bool rewound = false;
        while (filled < Stream::BufferFrames) {
            int got = stream_.decoder->Read(stream_.scratch.data() + size_t(filled) * channels,
                                            Stream::BufferFrames - filled);
            filled += got;
            if (got > 0) {
                rewound = false;
                continue;
            }
            if (!Loop() || rewound) break; // the end, or a clip that decodes to nothing
            stream_.decoder->Rewind();
            rewound = true;
        }
        if (filled == 0) return 0;
        alBufferData(buffer, FormatOf(channels), stream_.scratch.data(),
                     ALsizei(size_t(filled) * channels * sizeof(int16_t)), Clip()->SampleRate());
        alSourceQueueBuffers(source_, 1, &buffer);
        return filled;
    }

    std::shared_ptr<Context> context_;
    ALuint source_ = 0;
    Stream stream_;
    bool streamPlaying_ = false;
};

// One class for both kinds of device: the real one is handed out as a plain AudioDevice, which
// cannot Render.
class OpenALDevice final : public OpenALLoopbackDevice {
public:
    explicit OpenALDevice(std::shared_ptr<Context> context) : context_(std::move(context)) {}

    std::string_view Name() const override { return "OpenAL"; }
    std::shared_ptr<AudioVoice> CreateVoice() override {
        auto voice = std::make_shared<Voice>(context_);
        voices_.push_back(voice);
        return voice;
    }
    void Update(float) override {
        std::erase_if(voices_, [](const std::weak_ptr<Voice>& v) { return v.expired(); });
        for (const auto& weak : voices_)
            weak.lock()->Refill();
    }
    void Render(std::span<float> stereo) override { context_->Render(stereo); }

private:
    std::shared_ptr<Context> context_;
    std::vector<std::weak_ptr<Voice>> voices_;
};

/// The library's last complaint, as the reason of a failure: "" when it said nothing.
std::string Reason(const std::vector<std::string>& chatter) {
    return chatter.empty() ? "" : " (" + chatter.back() + ")";
}

/// Makes a context current on an opened device and wraps both; none, with the reason in *error,
/// when that fails. `attributes` end with 0, the output limiter's pair still to come.
std::unique_ptr<OpenALDevice> StartDevice(ALCdevice* device, std::vector<ALCint> attributes,
                                          RenderSamples render, LibraryChatter& chatter, std::string* error) {
#ifdef ALC_OUTPUT_LIMITER_SOFT
    // A dense fight sums many effects at once: the output limiter keeps the mix from clipping.
    attributes.insert(attributes.end() - 1, {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
#endif
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        std::vector<std::string> said = chatter.Finish();
        if (error) *error = "no OpenAL context could be created" + Reason(said);
        return nullptr;
    }
    for (const std::string& line : chatter.Finish())
        Log::Info("audio: %s", line.c_str());
    return std::make_unique<OpenALDevice>(std::make_shared<Context>(device, context, render));
}

} // namespace

std::unique_ptr<AudioDevice> OpenOpenALDevice(std::string* error) {
    LibraryChatter chatter;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        std::vector<std::string> said = chatter.Finish();
        if (error) *error = "no OpenAL output device could be opened" + Reason(said);
        return nullptr;
    }
    return StartDevice(device, {0}, nullptr, chatter, error);
}

std::unique_ptr<OpenALLoopbackDevice> OpenOpenALLoopback([[maybe_unused]] int sampleRate,
                                                         std::string* error) {
    LibraryChatter chatter;
#ifdef ALC_SOFT_loopback
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        auto render = reinterpret_cast<RenderSamples>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (ALCdevice* device = open && render ? open(nullptr) : nullptr) {
            return StartDevice(device,
                               {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0},
                               render, chatter, error);
        }
    }
#endif
    std::vector<std::string> said = chatter.Finish();
    if (error) *error = "no OpenAL loopback device could be opened" + Reason(said);
    return nullptr;
}

} // namespace zc
