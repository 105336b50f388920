// AudioSource on the null device: playing state and position follow the frame time.
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/scene/Scene.h"

namespace zc {
namespace {

// Checks how an AudioSource's playing state, position, volume and clip respond to its controls
// when the null device is in use. Position moves only when a test calls Audio::Update, so Advance
// stands in for the frame loop and no real time passes. Most tests give a fresh source the
// half-second clip, play it, advance by known steps and compare the time reached. The device is
// reached through the static Audio interface and is set up anew before each test.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Audio::Init(false); }

    AudioSource& NewSource() { return scene.CreateGameObject("Speaker").AddComponent<AudioSource>(); }

    /// A half-second mono clip.
    static AudioClipPtr HalfSecond() {
        // 4000 frames at 8000 per second make 0.5 s, the length the expected times below are
        // worked out from.
        return AudioClip::FromWav("Half", test::MakeWav({.sampleRate = 8000, .frames = 4000}), nullptr);
    }

    static void Advance(float seconds, int frames) {
        for (int i = 0; i < frames; ++i)
            Audio::Update(seconds);
    }

    Scene scene;
};

TEST_F(AudioSourceTest, StartsWithDefaults) {
    AudioSource& source = NewSource();
    EXPECT_EQ(Audio::Device().Name(), "null");
    EXPECT_FALSE(source.Clip());
    EXPECT_EQ(source.Volume(), 1.0f);
    EXPECT_FALSE(source.Loop());
    EXPECT_FALSE(source.Mute());
    EXPECT_FALSE(source.IsPlaying());
    source.Play(); // no clip: nothing to play
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, NonLoopingSourceStopsAfterItsClipLength) {
    AudioSource& source = NewSource();
    source.SetClip(HalfSecond());
    source.Play();
    // Four steps reach 0.4 s, still inside the clip; the fifth reaches 0.5 s and ends it, which
    // also puts the position back to 0.
    Advance(0.1f, 4);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.4f, 1e-5f);
    Advance(0.1f, 1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopingSourceWrapsAround) {
    AudioSource& source = NewSource();
    source.SetClip(HalfSecond());
    source.SetLoop(true);
    source.Play();
    // 4 x 0.2 = 0.8 s played; less one clip length of 0.5 s, that leaves 0.3 s into the second
    // pass.
    Advance(0.2f, 4);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.3f, 1e-5f);
}

TEST_F(AudioSourceTest, PauseHoldsPositionAndPlayRestarts) {
    AudioSource& source = NewSource();
    source.SetClip(HalfSecond());
    source.Play();
    Advance(0.1f, 2);
    source.Pause();
    // A whole second, twice the clip's length, would end a playing source, so a position still at
    // 0.2 s shows that the pause held.
    Advance(1.0f, 1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.2f, 1e-5f);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.1f, 1);
    EXPECT_NEAR(source.Time(), 0.3f, 1e-5f);
    // Play on a source that is already playing starts it over from 0 instead of carrying on from
    // 0.3 s.
    source.Play();
    EXPECT_EQ(source.Time(), 0.0f);
    source.Stop();
    source.UnPause(); // only a paused source resumes
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, MutedSourceKeepsPlaying) {
    AudioSource& source = NewSource();
    source.SetClip(HalfSecond());
    source.Play();
    source.SetMute(true);
    Advance(0.1f, 1);
    EXPECT_TRUE(source.IsPlaying());
    // Volume keeps reporting the value that was set; muting does not overwrite it with 0.
    EXPECT_EQ(source.Volume(), 1.0f);
}

TEST_F(AudioSourceTest, ChangingTheClipStops) {
    AudioSource& source = NewSource();
    source.SetClip(HalfSecond());
    source.Play();
    // The new clip has the same content but is a separate object, and setting it stops playback
    // without starting the new one.
    source.SetClip(HalfSecond());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedToTheUnitRange) {
    AudioSource& source = NewSource();
    struct Case {
        float in, out;
    };
    // NaN needs its own case because it fails every ordered comparison, so a plain clamp would let
    // it through; it must come out as 0.
    for (Case c : {Case{0.5f, 0.5f}, Case{-1.0f, 0.0f}, Case{2.0f, 1.0f}, Case{std::nanf(""), 0.0f}}) {
        source.SetVolume(c.in);
        EXPECT_EQ(source.Volume(), c.out) << c.in;
    }
}

TEST_F(AudioSourceTest, DestroyedSourceFallsSilentAndLeavesTheDevice) {
    GameObject& speaker = scene.CreateGameObject("Speaker");
    AudioSource& source = speaker.AddComponent<AudioSource>();
    ComponentRef<AudioSource> gone(&source);
    source.SetClip(HalfSecond());
    source.Play();
    scene.Destroy(&speaker);
    // The destruction has to be finished before the next device update, which is the step under
    // test.
    scene.FlushDestroyed();
    Advance(0.1f, 1); // must not touch the gone voice
    EXPECT_FALSE(gone);
    // The device goes on serving the sources that remain.
    AudioSource& next = NewSource();
    next.SetClip(HalfSecond());
    next.Play();
    // The new source counts from its own start: 2 x 0.1 = 0.2 s, without the 0.1 s that passed
    // before it played.
    Advance(0.1f, 2);
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_NEAR(next.Time(), 0.2f, 1e-4f);
}

} // namespace
} // namespace zc
