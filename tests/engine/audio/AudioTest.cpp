// The audio devices: choosing one (OpenAL when it opens, else the null device with one log line), and
// what the OpenAL mixer really makes of our voices, heard through a loopback device that mixes on
// demand, so no test waits for real time to pass.
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/OpenALDevice.h"
#include "engine/audio/VorbisStream.h"
#include "engine/core/Log.h"

namespace zc {
namespace {

TEST(Audio, OpenALOpensOrFallsBackToNull) {
    setenv("ALSOFT_DRIVERS", "null", 1); // OpenAL Soft's silent backend, present without a sound card
    std::vector<std::string> lines;
    Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Audio::Init(true);
    Log::SetSink(previous);

    if (Audio::Device().Name() == "null") {
        EXPECT_EQ(lines.size(), 1u) << "a missing device is logged once";
    } else {
        EXPECT_EQ(Audio::Device().Name(), "OpenAL");
        EXPECT_TRUE(lines.empty());
    }
    Audio::Init(false);
}

constexpr int Stereo = OpenALLoopbackDevice::Channels;
constexpr int FramesPerUpdate = 60; // the engine updates audio once per frame, 60 a second

/// Interleaved frames of `channels` channels, full scale at ±1.
struct Sound {
    int channels = Stereo;
    std::vector<float> samples;

    static Sound Of(int channels, const std::vector<int16_t>& pcm) {
        Sound sound{.channels = channels, .samples = {}};
        for (int16_t sample : pcm)
            sound.samples.push_back(float(sample) / 32768.0f);
        return sound;
    }

    size_t Frames() const { return samples.size() / size_t(channels); }
    double At(size_t frame, int channel) const { return samples[frame * size_t(channels) + size_t(channel)]; }
    /// Root mean square over frames [from, to).
    double Rms(size_t from, size_t to) const {
        double sum = 0;
        for (size_t i = from * size_t(channels); i < to * size_t(channels); ++i)
            sum += double(samples[i]) * samples[i];
        return to > from ? std::sqrt(sum / double((to - from) * size_t(channels))) : 0.0;
    }
};

/// How much of `heard`'s left channel over frames [lag, lag + frames) is the clip `played` (its
/// channels each scaled, as the mixer pans them): 1 when the mixer made exactly the clip's samples,
/// near 0 for silence, unrelated sound or the clip out of step.
double ShareOfClipAt(size_t lag, const Sound& heard, const Sound& played, size_t frames) {
    // Least squares of heard = a * left + b * right, by the 2x2 normal equations.
    double ll = 0, lr = 0, rr = 0, hl = 0, hr = 0, hh = 0;
    for (size_t f = 0; f < frames; ++f) {
        double h = heard.At(lag + f, 0), l = played.At(f, 0), r = played.At(f, played.channels - 1);
        ll += l * l, lr += l * r, rr += r * r, hl += h * l, hr += h * r, hh += h * h;
    }
    if (hh == 0) return 0;
    double det = ll * rr - lr * lr;
    double explained = std::abs(det) > 1e-9 * ll * rr
                           ? (hl * (rr * hl - lr * hr) + hr * (ll * hr - lr * hl)) / det
                           : (ll > 0 ? hl * hl / ll : 0);
    return explained / hh;
}

/// The share of the clip in what was heard over about `frames`, after the mixer's own short delay (a
/// millisecond here), taken as the lag that fits the first frames best.
double ShareOfClip(const Sound& heard, const Sound& played, size_t frames) {
    constexpr size_t MaxDelay = 64, Probe = 2048;
    size_t delay = 0;
    for (size_t lag = 1; lag < MaxDelay; ++lag) {
        if (ShareOfClipAt(lag, heard, played, Probe) > ShareOfClipAt(delay, heard, played, Probe))
            delay = lag;
    }
    return ShareOfClipAt(delay, heard, played, frames - MaxDelay);
}

/// The first `frames` frames a streamed clip decodes to, wrapping round to its start as a loop does.
Sound DecodeStream(const AudioClip& clip, size_t frames) {
    std::vector<int16_t> pcm(frames * size_t(clip.Channels()));
    auto stream = clip.OpenStream();
    size_t filled = 0;
    while (filled < frames) {
        int got = stream->Read(pcm.data() + filled * size_t(clip.Channels()), int(frames - filled));
        if (got == 0) stream->Rewind();
        filled += size_t(got);
    }
    return Sound::Of(clip.Channels(), pcm);
}

class LoopbackTest : public testing::Test {
protected:
    /// A loopback device mixing at the clip's own rate, so the mixer copies samples without resampling.
    void OpenAt(int sampleRate) {
        device_.reset(); // closing a device clears the current context: close the old one first
        std::string error;
        device_ = OpenOpenALLoopback(sampleRate, &error);
        ASSERT_TRUE(device_) << error;
        rate_ = sampleRate;
    }

    /// Mixes `seconds` of output a frame's worth at a time, updating the device after each frame as
    /// the engine loop does.
    Sound Listen(double seconds) {
        Sound heard;
        const size_t block = size_t(rate_ / FramesPerUpdate) * Stereo;
        heard.samples.resize(size_t(seconds * FramesPerUpdate) * block);
        for (size_t at = 0; at < heard.samples.size(); at += block) {
            device_->Render(std::span(heard.samples).subspan(at, block));
            device_->Update(1.0f / FramesPerUpdate);
        }
        return heard;
    }

    std::shared_ptr<AudioVoice> VoiceOf(const AudioClipPtr& clip, float volume) {
        auto voice = device_->CreateVoice();
        voice->SetClip(clip);
        voice->SetVolume(volume);
        return voice;
    }

    static AudioClipPtr Fixture(const char* name) {
        AudioClipPtr clip = AudioClip::FromOgg(name, test::ReadFixture(std::string(name) + ".ogg"), nullptr);
        EXPECT_TRUE(clip) << name;
        return clip;
    }

    std::unique_ptr<OpenALLoopbackDevice> device_;
    int rate_ = 0;
};

TEST_F(LoopbackTest, DecodedClipSoundsAsItsSamplesAtItsVolumeThenFallsSilent) {
    AudioClipPtr blip = Fixture("Blip");
    ASSERT_TRUE(blip && !blip->IsStreamed());
    ASSERT_NO_FATAL_FAILURE(OpenAt(blip->SampleRate()));
    const Sound clip = Sound::Of(blip->Channels(), blip->Samples());
    const size_t frames = clip.Frames();

    EXPECT_EQ(Listen(0.1).Rms(0, size_t(rate_ / 10)), 0.0) << "nothing plays before Play";
    auto voice = VoiceOf(blip, 1.0f);
    voice->Play();
    Sound loud = Listen(double(frames) / rate_ + 0.2);
    EXPECT_GT(ShareOfClip(loud, clip, frames), 0.999);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(loud.Rms(frames + 64, loud.Frames()), 0.0) << "silence after the clip's end";

    voice->SetVolume(0.5f);
    voice->Play();
    Sound soft = Listen(double(frames) / rate_);
    EXPECT_NEAR(soft.Rms(0, frames) / loud.Rms(0, frames), 0.5, 0.01);
}

TEST_F(LoopbackTest, PauseAndStopSilenceTheVoice) {
    for (const char* name : {"Blip", "LongTune"}) {
        SCOPED_TRACE(name);
        AudioClipPtr clip = Fixture(name);
        ASSERT_TRUE(clip);
        ASSERT_NO_FATAL_FAILURE(OpenAt(clip->SampleRate()));
        const size_t block = size_t(rate_ / FramesPerUpdate);
        auto voice = VoiceOf(clip, 0.5f);
        voice->SetLoop(true);
        voice->Play();
        EXPECT_TRUE(voice->IsPlaying());
        EXPECT_GT(Listen(0.1).Rms(0, 6 * block), 0.0);

        voice->Pause();
        EXPECT_FALSE(voice->IsPlaying());
        EXPECT_EQ(Listen(0.1).Rms(block, 6 * block), 0.0) << "paused: silent after the first frame's fade";
        voice->UnPause();
        EXPECT_TRUE(voice->IsPlaying());
        EXPECT_GT(Listen(0.1).Rms(0, 6 * block), 0.0);

        voice->Stop();
        EXPECT_FALSE(voice->IsPlaying());
        EXPECT_EQ(voice->Time(), 0.0f);
        EXPECT_EQ(Listen(0.1).Rms(block, 6 * block), 0.0) << "stopped: silent after the first frame's fade";
    }
}

// The stream's first queued buffers hold about 1.5 s of this clip: whatever plays after them was
// refilled by Update, and must be the clip's own next samples; at the end a looping voice wraps
// round to the start, any other falls silent and stops.
TEST_F(LoopbackTest, StreamedClipPlaysOnPastItsQueuedBuffersThenLoopsOrEnds) {
    AudioClipPtr tune = Fixture("LongTune");
    ASSERT_TRUE(tune && tune->IsStreamed());
    ASSERT_NO_FATAL_FAILURE(OpenAt(tune->SampleRate()));
    const double seconds = tune->Length() + 1.0;
    const size_t clipFrames = size_t(tune->Frames());
    const Sound looped = DecodeStream(*tune, size_t(seconds * rate_));

    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        auto voice = VoiceOf(tune, 0.5f);
        voice->SetLoop(loop);
        voice->Play();
        Sound heard = Listen(seconds);
        EXPECT_EQ(voice->IsPlaying(), loop);
        EXPECT_NEAR(voice->Time(), loop ? seconds - tune->Length() : 0.0, 0.1);
        EXPECT_GT(ShareOfClip(heard, looped, loop ? heard.Frames() : clipFrames), 0.999);
        if (!loop) {
            EXPECT_EQ(heard.Rms(clipFrames + 64, heard.Frames()), 0.0) << "silence after the end";
        }
    }
}

} // namespace
} // namespace zc
