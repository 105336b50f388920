// Playing the real rigs: event timing and wraps, completions, time scale, switching, unknown names.
#include "engine/anim/AnimationState.h"

#include <gtest/gtest.h>

#include "AnimTestSupport.h"

namespace zc {
namespace {

using test::LogCapture;

// Steps of 1/8 s are exact in binary, so frame boundaries never blur.
constexpr float Step = 0.125f;

struct HeadState : ::testing::Test {
    HeadState() {
        Assets::SetRoot(ZC_TEST_ASSETS_DIR);
        state.SetRig(SkeletonLibrary::Get().Load("Spine/Head"));
        state.AddEventListener([this](TrackEntry&, std::string_view name) {
            events.push_back({frame, std::string(name)});
        });
        state.AddCompleteListener([this](TrackEntry& entry) {
            completions.push_back({frame, entry.Name()});
        });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            state.Update(Step);
        }
    }

    AnimationState state;
    int frame = 0;
    std::vector<std::pair<int, std::string>> events;
    std::vector<std::pair<int, std::string>> completions;
};

using Fired = std::vector<std::pair<int, std::string>>;

TEST_F(HeadState, EventFiresInTheFrameThatPassesIt) {
    state.SetAnimation(0, "atk", false); // strike at 0.45 s of 0.8 s
    Frames(10);
    EXPECT_EQ(events, (Fired{{4, "strike"}})); // frame 4 covers 0.375 to 0.5
}

// An event exactly where a step ends belongs to the next step, the one that starts on it.
TEST_F(HeadState, EventOnAStepBoundaryFiresInTheStepThatStartsThere) {
    state.SetAnimation(0, "atk", false); // strike at 0.45 s
    frame = 1;
    state.Update(0.45f);
    EXPECT_TRUE(events.empty());
    frame = 2;
    state.Update(Step);
    EXPECT_EQ(events, (Fired{{2, "strike"}}));
}

TEST_F(HeadState, LoopingAnimationFiresItsEventsAndCompletionEveryLoop) {
    state.SetRig(SkeletonLibrary::Get().Load("Spine/Boss1")); // atk: 1 s, strike at 0.55 s
    state.SetAnimation(0, "atk", true);
    Frames(17);
    EXPECT_EQ(events, (Fired{{5, "strike"}, {13, "strike"}}));
    EXPECT_EQ(completions, (Fired{{8, "atk"}, {16, "atk"}}));
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->Time(), 0.125f);
}

TEST_F(HeadState, EntryCallbackRunsAtEveryLoopAndMayReplaceItself) {
    state.SetRig(SkeletonLibrary::Get().Load("Spine/Boss1")); // atk: 1 s
    TrackEntryPtr entry = state.SetAnimation(0, "atk", true);
    std::vector<std::pair<char, int>> calls;
    entry->SetOnComplete([&](TrackEntry& done) {
        calls.push_back({'a', frame});
        done.SetOnComplete([&](TrackEntry&) { calls.push_back({'b', frame}); });
    });
    Frames(25);
    // The first runs once and hands over; the second stays for every later loop.
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 8}, {'b', 16}, {'b', 24}}));
}

TEST_F(HeadState, OneShotCompletesOnceFiresItsLastKeyAndHoldsTheEnd) {
    auto die = state.SetAnimation(0, "die", false); // event "end" at its duration, 0.6 s
    Frames(4);
    EXPECT_FALSE(die->IsComplete());
    Frames(1);
    EXPECT_TRUE(die->IsComplete());
    Frames(20);
    EXPECT_EQ(events, (Fired{{5, "end"}}));
    EXPECT_EQ(completions, (Fired{{5, "die"}}));
    EXPECT_FLOAT_EQ(die->Time(), die->Duration());
    EXPECT_EQ(state.GetCurrent(0), die);
}

TEST_F(HeadState, LongStepCrossesSeveralLoops) {
    state.SetAnimation(0, "atk", true);
    state.Update(2.5f); // 3 loops and 0.1 s
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(completions.size(), 3u);
    EXPECT_NEAR(state.GetCurrent(0)->Time(), 0.1f, 1e-5f);
}

TEST_F(HeadState, TimeScaleMultipliesEveryStep) {
    auto atk = state.SetAnimation(0, "atk", false);
    state.SetTimeScale(2);
    Frames(2);
    EXPECT_FLOAT_EQ(atk->Time(), 0.5f);
    EXPECT_EQ(events.size(), 1u);
    state.SetTimeScale(0);
    Frames(10);
    EXPECT_FLOAT_EQ(atk->Time(), 0.5f);
    EXPECT_TRUE(completions.empty());
}

TEST_F(HeadState, SetAnimationRestartsAndReplaces) {
    auto first = state.SetAnimation(0, "atk", false);
    Frames(3);
    auto second = state.SetAnimation(0, "atk", false);
    EXPECT_NE(first, second);
    EXPECT_EQ(state.GetCurrent(0), second);
    EXPECT_FLOAT_EQ(second->Time(), 0);
    Frames(3); // 0.375 s: the strike of the restarted play is still ahead
    EXPECT_TRUE(events.empty());
    state.SetAnimation(0, "crawl", true);
    Frames(20);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(first->Time(), 0.375f); // a replaced entry stays readable and stops
}

TEST_F(HeadState, PlayingAnewForgetsTheDroppedEntrysTimeAndCallback) {
    // Nobody holds the first entry: playing again must start clean, whatever storage it reuses.
    int oldCalls = 0;
    state.SetAnimation(0, "atk", false)->SetOnComplete([&](TrackEntry&) { ++oldCalls; });
    Frames(3);
    TrackEntryPtr again = state.SetAnimation(0, "crawl", true);
    EXPECT_FLOAT_EQ(again->Time(), 0);
    EXPECT_FLOAT_EQ(again->TrackTime(), 0);
    EXPECT_EQ(again->Completions(), 0);
    EXPECT_EQ(again->Name(), "crawl");
    EXPECT_TRUE(again->Loop());
    again.reset();
    state.SetAnimation(0, "atk", false);
    Frames(10);
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(completions, (Fired{{10, "atk"}})); // 0.8 s after frame 3
}

TEST_F(HeadState, ResetLeavesANewStateThatKeepsItsEventListeners) {
    // A pooled rig taken back: nothing of its last life may fire again.
    int oldCalls = 0;
    state.SetAnimation(0, "atk", false)->SetOnComplete([&](TrackEntry&) { ++oldCalls; });
    state.SetAnimation(1, "crawl", true);
    state.SetTimeScale(0.5f);
    Frames(2);
    state.Reset();
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    EXPECT_FLOAT_EQ(state.TimeScale(), 1);
    completions.clear();
    state.SetAnimation(0, "atk", false);
    Frames(10);
    EXPECT_EQ(oldCalls, 0);
    EXPECT_TRUE(completions.empty());          // the completion listener went with the reset
    EXPECT_EQ(events, (Fired{{6, "strike"}})); // kept, and at full speed: the fourth step after the reset
}

TEST_F(HeadState, CompletionCallbackCanSwitchTheAnimation) {
    // The hero's hit reaction: play once, then back to the idle loop.
    state.SetRig(SkeletonLibrary::Get().Load("Spine/Heroes"));
    auto hit = state.SetAnimation(0, "player1hit", false);
    hit->SetOnComplete([this](TrackEntry&) { state.SetAnimation(0, "player1", true); });
    Frames(4); // 0.5 s
    ASSERT_EQ(state.GetCurrent(0)->Name(), "player1");
    EXPECT_TRUE(state.GetCurrent(0)->Loop());
    Frames(10); // 1.25 s of the 1.2 s loop
    EXPECT_EQ(completions, (Fired{{4, "player1hit"}, {14, "player1"}}));
}

TEST_F(HeadState, ListenersCanBeReplacedFromInsideACompletion) {
    // The boss clears every completion listener and registers its own each time it attacks.
    int boss = 0;
    std::function<void(TrackEntry&)> attack = [&](TrackEntry&) {
        ++boss;
        state.ClearCompleteListeners();
        state.AddCompleteListener(attack);
    };
    state.ClearCompleteListeners();
    state.AddCompleteListener(attack);
    state.SetAnimation(0, "atk", true);
    Frames(13);
    EXPECT_EQ(boss, 2);
    EXPECT_TRUE(completions.empty());
}

TEST_F(HeadState, RemovedListenerIsNotCalled) {
    int calls = 0;
    ListenerId id = state.AddCompleteListener([&](TrackEntry&) { ++calls; });
    state.RemoveCompleteListener(id);
    state.SetAnimation(0, "die", false);
    Frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(HeadState, UnknownNameIsLoggedOnceAndKeepsTheCurrentAnimation) {
    auto crawl = state.SetAnimation(0, "crawl", true);
    LogCapture log;
    EXPECT_EQ(state.SetAnimation(0, "fly", true), crawl);
    EXPECT_EQ(state.SetAnimation(0, "fly", false), crawl);
    EXPECT_EQ(state.GetCurrent(0), crawl);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("fly"), std::string::npos);
    EXPECT_NE(log.lines[0].find("Spine/Head"), std::string::npos);
}

} // namespace
} // namespace zc
