// The head's animator on the real rig in a running scene: default state, triggers, next states, events.
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/SkeletonGraphic.h"

namespace zc {
namespace {

using test::LogCapture;

/// Counts the animation events that reach its object.
struct EventCounter : Component {
    std::vector<std::string> names;
    bool OnAnimationEvent(std::string_view name) override {
        names.emplace_back(name);
        return true;
    }
};

/// A head as the level builds it: the logic on the root, the rig on the child "Sprite".
struct HeadAnimator : test::AnimScene {
    HeadAnimator() {
        GameObject& root = scene.CreateGameObject("Head");
        GameObject& sprite = scene.CreateGameObject("Sprite", &root.GetTransform());
        rig = &sprite.AddComponent<SkeletonAnimation>();
        rig->skeleton = "Spine/Head";
        rootEvents = &root.AddComponent<EventCounter>();
        spriteEvents = &sprite.AddComponent<EventCounter>();
        animator = &root.AddComponent<Animator>();
        animator->skeleton = sprite.Ref();
        animator->defaultState = "crawl";
        animator->states = {
            {"crawl", "crawl", true, ""}, {"atk", "atk", false, "crawl"}, {"die", "die", false, ""}};
        animator->triggers = {{"pp", {"crawl"}, "atk"}, {"die", {"*"}, "die"}};
    }
    std::string Playing() { return rig->State().GetCurrent(0)->Name(); }

    SkeletonAnimation* rig;
    Animator* animator;
    EventCounter* rootEvents;
    EventCounter* spriteEvents;
};

constexpr float Step = 0.125f;

TEST_F(HeadAnimator, StartsInTheDefaultState) {
    Frames(1, Step);
    EXPECT_EQ(animator->CurrentState(), "crawl");
    EXPECT_EQ(Playing(), "crawl");
    EXPECT_TRUE(rig->State().GetCurrent(0)->Loop());
}

TEST_F(HeadAnimator, TriggerPlaysTheAttackThenNextStateAndEventsReachBothObjects) {
    Frames(1, Step);
    animator->SetTrigger("pp");
    Frames(1, Step);
    EXPECT_EQ(animator->CurrentState(), "atk");
    EXPECT_FALSE(animator->IsTriggerSet("pp"));
    Frames(6, Step); // atk lasts 0.8 s: complete in its 7th frame
    EXPECT_EQ(animator->CurrentState(), "crawl");
    EXPECT_EQ(Playing(), "crawl");
    EXPECT_EQ(rootEvents->names, std::vector<std::string>{"strike"});
    EXPECT_EQ(spriteEvents->names, std::vector<std::string>{"strike"});
}

TEST_F(HeadAnimator, TriggerWaitsUntilATransitionAcceptsIt) {
    Frames(1, Step);
    animator->SetTrigger("pp");
    Frames(1, Step);
    // Set every frame while the head stays at the end of its path: one attack per play.
    for (int i = 0; i < 14; ++i) {
        animator->SetTrigger("pp");
        Frames(1, Step);
    }
    EXPECT_EQ(rootEvents->names.size(), 2u);
    EXPECT_EQ(animator->CurrentState(), "atk");
    animator->ResetTrigger("pp");
    Frames(8, Step);
    EXPECT_EQ(animator->CurrentState(), "crawl");
}

TEST_F(HeadAnimator, AnyStateTriggerInterruptsAndDeathEnds) {
    Frames(1, Step);
    animator->SetTrigger("pp");
    Frames(2, Step);
    animator->SetTrigger("die");
    animator->SetTrigger("pp");
    Frames(1, Step);
    EXPECT_EQ(animator->CurrentState(), "die");
    Frames(10, Step);
    EXPECT_EQ(animator->CurrentState(), "die"); // no transition leaves it; "pp" stays set
    EXPECT_TRUE(animator->IsTriggerSet("pp"));
    EXPECT_EQ(rootEvents->names, std::vector<std::string>{"end"});
    EXPECT_TRUE(rig->State().GetCurrent(0)->IsComplete());
}

TEST_F(HeadAnimator, TimeScaleZeroHoldsTheStateMachine) {
    Frames(1, Step);
    animator->SetTrigger("pp");
    Frames(1, Step);
    Time::SetTimeScale(0);
    Frames(20, Step);
    EXPECT_EQ(animator->CurrentState(), "atk");
    EXPECT_FLOAT_EQ(rig->State().GetCurrent(0)->Time(), 0.125f);
    Time::SetTimeScale(1);
    Frames(7, Step);
    EXPECT_EQ(animator->CurrentState(), "crawl");
}

TEST_F(HeadAnimator, OutlivingItsSkeletonIsHarmless) {
    Frames(1, Step);
    scene.Destroy(&rig->GetGameObject());
    Frames(1, Step);
    animator->SetTrigger("pp");
    Frames(2, Step);
    EXPECT_EQ(animator->CurrentState(), "crawl");
    EXPECT_TRUE(animator->IsTriggerSet("pp"));
}

using PictureAnimator = test::AnimScene;

TEST_F(PictureAnimator, DrivesAPictureOnTheCanvas) {
    // The roster's upgrade effect: an Animator and a SkeletonGraphic on one object, on unscaled time.
    GameObject& effect = scene.CreateGameObject("UpgrandAni");
    auto& picture = effect.AddComponent<SkeletonGraphic>();
    picture.skeleton = "Spine/Heal";
    picture.unscaledTime = true;
    auto& events = effect.AddComponent<EventCounter>();
    auto& animator = effect.AddComponent<Animator>();
    animator.defaultState = "idle";
    animator.states = {{"idle", "idle", true, ""}, {"play", "play", false, "idle"}};
    animator.triggers = {{"play", {"idle"}, "play"}};
    Time::SetTimeScale(0);
    Frames(1, 0.125f);
    animator.SetTrigger("play");
    Frames(5, 0.125f); // "play" lasts 0.6 s and ends with "end"
    EXPECT_EQ(animator.CurrentState(), "idle");
    EXPECT_EQ(events.names, std::vector<std::string>{"end"});
}

TEST_F(HeadAnimator, UnknownStateIsLoggedOnceAndIgnored) {
    animator->triggers.push_back({"fly", {"*"}, "flying"});
    Frames(1, Step);
    LogCapture log;
    animator->SetTrigger("fly");
    Frames(3, Step);
    EXPECT_EQ(animator->CurrentState(), "crawl");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("flying"), std::string::npos);
}

} // namespace
} // namespace zc
