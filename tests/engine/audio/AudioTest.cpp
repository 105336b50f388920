// Choosing the audio device: OpenAL when it opens, else the null device with one log line.
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioTestSupport.h"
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
        Audio::Init(false);
        return;
    }
    ASSERT_EQ(Audio::Device().Name(), "OpenAL");
    EXPECT_TRUE(lines.empty());

    // A decoded clip and a streamed one play, pause and stop on real OpenAL sources.
    AudioClipPtr blip = AudioClip::FromOgg("Blip", test::ReadFixture("Blip.ogg"), nullptr);
    AudioClipPtr tune = AudioClip::FromOgg("LongTune", test::ReadFixture("LongTune.ogg"), nullptr);
    ASSERT_TRUE(blip && tune && tune->IsStreamed());
    for (const AudioClipPtr& clip : {blip, tune}) {
        auto voice = Audio::Device().CreateVoice();
        voice->SetClip(clip);
        voice->SetLoop(true);
        voice->SetVolume(0.5f);
        voice->Play();
        EXPECT_TRUE(voice->IsPlaying()) << clip->Name();
        Audio::Update(1.0f / 60);
        voice->Pause();
        EXPECT_FALSE(voice->IsPlaying()) << clip->Name();
        voice->UnPause();
        EXPECT_TRUE(voice->IsPlaying()) << clip->Name();
        voice->Stop();
        EXPECT_FALSE(voice->IsPlaying()) << clip->Name();
        EXPECT_EQ(voice->Time(), 0.0f) << clip->Name();
    }

    // The stream outlasts its first queued buffers (about 1.5 s of this clip) only if Update refills them.
    auto voice = Audio::Device().CreateVoice();
    voice->SetClip(tune);
    voice->Play();
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (voice->IsPlaying() && voice->Time() < 2.0f && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Audio::Update(0.02f);
    }
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_GE(voice->Time(), 2.0f);
    Audio::Init(false);
}

} // namespace
} // namespace zc
