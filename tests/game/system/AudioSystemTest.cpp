// AudioSystem on the null device with a real scene: music switching, the effect
// pool, play-once, volume rules and music fades on unscaled time.
#include "game/system/AudioSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace zc {
namespace {

// Drives AudioSystem by clip name and volume, then inspects the AudioSource components it keeps on
// the scene objects "BGM" and "SoundEffect". SetUp writes short clips to a temporary asset folder
// and only then initializes the system, so those clips are known from the start. Tests move
// playback and fades forward with Step, and their frame counts are chosen against the clip lengths
// and the one-second music fade.
class AudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Audio::Init(false);
        // Clips at 8 kHz mono: music of 2 s, effects of 0.5 s and 0.2 s.
        for (auto [name, frames] : {std::pair{"MainMenuMusic", 16000},
                                    {"FightMusic", 16000},
                                    {"Reward", 4000},
                                    {"ButtonClick", 1600},
                                    {"Boom", 1600}}) {
            assets.Write(std::string("音效/") + name + ".wav", test::MakeWav({.frames = frames}));
        }
        // Comes after the writes: a clip written later is unknown until AddClips hands it over, as
        // the late music test shows.
        audio.Initialize();
    }
    // The time scale is shared by the whole process, and one test sets it to 0; left so, it would
    // leak into the next test.
    void TearDown() override { Time::Reset(); }

    /// Frames of dt seconds: the scene (tweens) and then the audio device, as the engine loop does.
    void Step(float dt, int frames = 1) {
        // With the scene first, a volume written by a fade this frame is in place before the
        // device advances.
        for (int i = 0; i < frames; ++i) {
            scene.Frame(dt);
            Audio::Update(dt);
        }
    }
    // Needs Initialize to have run, since the result of Find is used unchecked.
    AudioSource& Bgm() { return *scene.Find("BGM")->GetComponent<AudioSource>(); }
    // Returns a fresh list in component order. Ask again after playing an effect, because the pool
    // may have grown.
    std::vector<AudioSource*> Effects() { return scene.Find("SoundEffect")->GetComponents<AudioSource>(); }
    // IsPlaying is tested first, so the clip of an idle source, which may be null, is not
    // followed.
    int PlayingEffects(std::string_view name) {
        int count = 0;
        for (AudioSource* s : Effects())
            count += s->IsPlaying() && s->Clip()->Name() == name;
        return count;
    }

    // Members are destroyed in reverse order: the system, then the scene holding its sources, then
    // the files.
    test::TempAssets assets;
    Scene scene;
    AudioSystem audio;
};

TEST_F(AudioSystemTest, StartsWithOneSilentSourceOfEachKindAtFullVolume) {
    EXPECT_FALSE(Bgm().IsPlaying());
    EXPECT_FALSE(Bgm().Clip());
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(audio.GetBgmVolume(), 1.0f);
    EXPECT_EQ(audio.GetSEVolume(), 1.0f);
}

// The same name continues only while the music is really playing; a paused or stopped source
// starts again from 0, and so does a different name.
TEST_F(AudioSystemTest, ChangeBGMContinuesPlayingMusicAndRestartsPausedOrStopped) {
    audio.ChangeBGM("MainMenuMusic");
    Step(0.1f, 5);
    audio.ChangeBGM("MainMenuMusic");
    EXPECT_TRUE(Bgm().IsPlaying());
    EXPECT_TRUE(Bgm().Loop());
    EXPECT_NEAR(Bgm().Time(), 0.5f, 1e-4f) << "no restart";

    audio.PauseBgm(true);
    audio.ChangeBGM("MainMenuMusic");
    EXPECT_TRUE(Bgm().IsPlaying());
    EXPECT_EQ(Bgm().Time(), 0.0f);

    // Moves the position to 0.3 s, so that reading 0 afterwards proves a restart.
    Step(0.1f, 3);
    Bgm().Stop();
    audio.ChangeBGM("MainMenuMusic");
    EXPECT_TRUE(Bgm().IsPlaying());
    EXPECT_EQ(Bgm().Time(), 0.0f);

    Step(0.5f, 5); // past the clip's 2 s: looping carries on
    EXPECT_TRUE(Bgm().IsPlaying());

    audio.ChangeBGM("FightMusic");
    EXPECT_EQ(Bgm().Clip()->Name(), "FightMusic");
    EXPECT_EQ(Bgm().Time(), 0.0f);
}

TEST_F(AudioSystemTest, EmptyMusicNameMutesAndTheNextNameUnmutes) {
    audio.ChangeBGM("FightMusic");
    audio.ChangeBGM("");
    EXPECT_TRUE(Bgm().Mute());
    EXPECT_TRUE(Bgm().IsPlaying()) << "muted, not stopped";
    // This clip is still playing, so unmuting cannot depend on the clip changing or restarting.
    audio.ChangeBGM("FightMusic");
    EXPECT_FALSE(Bgm().Mute());
    EXPECT_TRUE(Bgm().IsPlaying());
}

// The unknown name leaves the clip in place but still restarts it: the position goes from 0.3 s
// back to 0.
TEST_F(AudioSystemTest, UnknownMusicNamePlaysTheCurrentClipAgain) {
    audio.ChangeBGM("FightMusic");
    Step(0.1f, 3);
    audio.ChangeBGM("NoSuchMusic");
    EXPECT_EQ(Bgm().Clip()->Name(), "FightMusic");
    EXPECT_TRUE(Bgm().IsPlaying());
    EXPECT_EQ(Bgm().Time(), 0.0f);
}

// The web build's music arrives after start: music asked for before it plays once it is added.
TEST_F(AudioSystemTest, MusicAskedForBeforeItsClipArrivedStartsWhenItIsAdded) {
    audio.ChangeBGM("LateMusic");
    EXPECT_FALSE(Bgm().Clip());
    // Written after Initialize, so the earlier request found no clip; the system has to remember
    // the name until AddClips brings it.
    assets.Write("音效/LateMusic.wav", test::MakeWav({.frames = 16000}));
    audio.AddClips({LoadClip("音效/LateMusic.wav", nullptr), LoadClip("音效/Boom.wav", nullptr)});
    ASSERT_TRUE(Bgm().Clip());
    EXPECT_EQ(Bgm().Clip()->Name(), "LateMusic");
    EXPECT_TRUE(Bgm().IsPlaying());
    // Replaces the awaited name, so a second delivery of LateMusic must not take over.
    audio.ChangeBGM("FightMusic");
    audio.AddClips({LoadClip("音效/LateMusic.wav", nullptr)}); // known already: the music goes on
    EXPECT_EQ(Bgm().Clip()->Name(), "FightMusic");
}

TEST_F(AudioSystemTest, PlayOnceSkipsAPlayingCopyButPlayOverlaps) {
    audio.OnPlayOnceSoundEffect("Reward");
    Step(0.1f, 2);
    audio.OnPlayOnceSoundEffect("Reward");
    EXPECT_EQ(PlayingEffects("Reward"), 1);
    EXPECT_EQ(Effects().size(), 1u);

    // Reward still holds the first source at 0.2 s, so two overlapping clicks add two sources,
    // three in all.
    audio.OnPlaySoundEffect("ButtonClick");
    audio.OnPlaySoundEffect("ButtonClick");
    EXPECT_EQ(PlayingEffects("ButtonClick"), 2);
    EXPECT_EQ(Effects().size(), 3u);

    // Reward has now had 0.2 + 0.4 = 0.6 s, past its 0.5 s length.
    Step(0.1f, 4); // Reward (0.5 s) has ended
    audio.OnPlayOnceSoundEffect("Reward");
    EXPECT_EQ(PlayingEffects("Reward"), 1);
    EXPECT_EQ(Effects().size(), 3u) << "a finished source is reused";
}

TEST_F(AudioSystemTest, EmptyOrUnknownEffectNames) {
    audio.OnPlaySoundEffect("");
    audio.OnPlayOnceSoundEffect("");
    EXPECT_FALSE(Effects()[0]->IsPlaying());
    audio.OnPlaySoundEffect("NoSuchEffect"); // nothing held yet: nothing plays
    EXPECT_FALSE(Effects()[0]->IsPlaying());
    audio.OnPlaySoundEffect("Boom");
    // Boom lasts 0.2 s, so after 0.3 s its source is free but still holds the clip.
    Step(0.1f, 3);
    audio.OnPlaySoundEffect("NoSuchEffect"); // replays the source's previous clip
    EXPECT_EQ(PlayingEffects("Boom"), 1);
}

// No time passes between the requests, so nothing ends and each one needs its own source: four
// names, four sources, then a fifth.
TEST_F(AudioSystemTest, PoolGrowsOnlyWhenAllArePlayingWithTheFirstSourcesVolume) {
    audio.ControlSeVolume(0.5f);
    for (const char* name : {"Reward", "Boom", "ButtonClick", "Reward"})
        audio.OnPlaySoundEffect(name);
    ASSERT_EQ(Effects().size(), 4u);
    audio.OnPlaySoundEffect("Boom");
    ASSERT_EQ(Effects().size(), 5u);
    // The volume was set while one source existed, so a later source can only have 0.5 by taking
    // it over when created.
    EXPECT_EQ(Effects()[4]->Volume(), 0.5f);
    EXPECT_TRUE(Effects()[4]->IsPlaying());

    // 0.6 s outlasts the longest effect here, Reward at 0.5 s.
    Step(0.1f, 6); // all have ended
    audio.OnPlaySoundEffect("Boom");
    EXPECT_EQ(Effects().size(), 5u);
    EXPECT_TRUE(Effects()[0]->IsPlaying());
}

TEST_F(AudioSystemTest, EffectVolumeRules) {
    audio.OnPlaySoundEffect("Reward");
    audio.OnPlaySoundEffect("Boom"); // two sources
    struct Case {
        float in, each;
    };
    for (Case c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f}}) {
        audio.ControlSeVolume(c.in);
        for (AudioSource* s : Effects())
            EXPECT_EQ(s->Volume(), c.each) << c.in;
        // The getter reports the volume in force, not the one asked for: -1 reads back as 0.
        EXPECT_EQ(audio.GetSEVolume(), c.each) << c.in;
    }
    EXPECT_EQ(audio.GetBgmVolume(), 1.0f) << "effects only";
}

TEST_F(AudioSystemTest, StopAllSoundEffectLeavesTheMusic) {
    audio.ChangeBGM("MainMenuMusic");
    audio.OnPlaySoundEffect("Reward");
    audio.OnPlaySoundEffect("Boom");
    audio.StopAllSoundEffect();
    for (AudioSource* s : Effects())
        EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(Bgm().IsPlaying());
}

TEST_F(AudioSystemTest, MusicFadeRunsOnUnscaledTimeAndStartsTheMusic) {
    audio.ChangeBGM("MainMenuMusic");
    // Stopped on purpose, so the check after the fade call shows that the call itself starts the
    // music.
    Bgm().Stop();
    Time::SetTimeScale(0.0f);
    audio.ControlBgmVolume(0.0f);
    EXPECT_TRUE(Bgm().IsPlaying());
    Step(0.1f, 3);
    // At 0.3 s of a 1 s out-quint fade, 0.7^5, about 0.17, of the volume is left; a linear fade
    // would still be at 0.7.
    float early = audio.GetBgmVolume();
    EXPECT_LT(early, 0.2f) << "out-quint: most of the change comes first";
    EXPECT_GT(early, 0.0f);
    // 1.1 s in total, one frame beyond the fade so that rounding in the summed steps cannot leave
    // it unfinished.
    Step(0.1f, 8);
    EXPECT_EQ(audio.GetBgmVolume(), 0.0f);
}

TEST_F(AudioSystemTest, OverlappingFadesBothWriteUntilEachEnds) {
    audio.ChangeBGM("MainMenuMusic");
    audio.ControlBgmVolume(0.0f);
    Step(0.1f, 5);
    // About 0.5^5 = 0.03 is left here, so the second fade has nearly the whole range to climb.
    float atHalf = audio.GetBgmVolume();
    audio.ControlBgmVolume(1.0f);
    Step(0.1f, 5); // the first fade ends at 1 s; the second, created later, writes last
    EXPECT_GT(audio.GetBgmVolume(), atHalf);
    Step(0.1f, 6);
    EXPECT_EQ(audio.GetBgmVolume(), 1.0f);
}

// The target lies below the valid range, yet the volume read after the fade is 0, not -1.
TEST_F(AudioSystemTest, NegativeMusicVolumeEndsSilent) {
    audio.ChangeBGM("FightMusic");
    audio.ControlBgmVolume(-1.0f);
    Step(0.1f, 11);
    EXPECT_EQ(audio.GetBgmVolume(), 0.0f);
}

// Every sound the game plays by name is in the real clip folder.
TEST(AudioSystemClips, EveryGameSoundNameHasAClip) {
    // The asset root is shared by the process, so it is saved here and put back before the skip
    // can leave the test.
    std::string previous = Assets::Root();
    Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    bool empty = Assets::ListFolder("音效").empty();
    Time::Reset();
    Audio::Init(false);
    Scene scene;
    AudioSystem audio;
    if (!empty) audio.Initialize();
    Assets::SetRoot(previous);
    if (empty) GTEST_SKIP() << "no clips in assets/音效 yet";

    for (const char* name :
         {"ButtonClick", "BuffClick", "Die_normal", "Boom", "Atk_normal", "Atk_boss1", "Atk_boss2",
          "Atk_boss3", "WaterShoot", "Raffle", "EnemyShow", "Upgrade", "Defeat", "Win", "Reward",
          "Banana rifle", "Tomato shell", "Dragonfruit Machine Gun", "Watermelon laser"}) {
        // Frees the first source so that each name lands on it; GetComponent below returns that
        // one.
        audio.StopAllSoundEffect();
        audio.OnPlaySoundEffect(name);
        AudioSource* source = scene.Find("SoundEffect")->GetComponent<AudioSource>();
        ASSERT_TRUE(source->Clip()) << name;
        // A clip being present proves little, because an unknown name keeps the previous one; only
        // the name shows that this sound was found.
        EXPECT_EQ(source->Clip()->Name(), name);
        EXPECT_TRUE(source->IsPlaying()) << name;
    }
    for (const char* music : {"MainMenuMusic", "FightMusic"}) {
        audio.ChangeBGM(music);
        AudioSource* bgm = scene.Find("BGM")->GetComponent<AudioSource>();
        ASSERT_TRUE(bgm->Clip()) << music;
        EXPECT_EQ(bgm->Clip()->Name(), music);
    }
}

} // namespace
} // namespace zc
