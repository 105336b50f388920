// The hero on a real level: following the finger within 100 reference pixels of the edges at
// its approach rate, with the same reach on every screen, and the water stream's interval under the
// stream-speed bonus.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "game/battle/PlayerController.h"
#include "tests/game/battle/HeroSideFixture.h"

namespace zc::test {

class PlayerControllerTest : public HeroSideFixture {
protected:
    PlayerController& Hero() { return In<PlayerController>("Player/Hero"); }
    float HeroX() { return Hero().GetGameObject().GetTransform().Position().x; }
    /// World x of a screen x on the 1080 px reference screen (40 px a unit, centre 540).
    static float WorldX(float screenX) { return (screenX - 540) / 40; }
};

TEST_F(PlayerControllerTest, FollowsTheFingerButStaysOffTheEdges) {
    struct Case {
        float finger;
        float expected;
    } cases[] = {{0, WorldX(100)},   {-300, WorldX(100)}, {100, WorldX(100)},
                 {700, WorldX(700)}, {1080, WorldX(980)}, {1500, WorldX(980)}};
    LoadLevel(1);
    for (const Case& c : cases) {
        Input::FeedPointerDown({c.finger, 900});
        Frames(120);
        EXPECT_NEAR(HeroX(), c.expected, 1e-3f) << c.finger;
        Input::FeedPointerUp({c.finger, 900});
        Frames(1);
    }
}

// A desktop window, the reference screen and a phone at a device pixel ratio of 2.6: the margin
// is in reference pixels, so the hero reaches the same world x on each, and every gate of every
// level lies within that reach.
TEST_F(PlayerControllerTest, ReachesEveryGateOnEveryScreen) {
    struct ScreenSize {
        int w, h;
    } screens[] = {{412, 915}, {1080, 1920}, {1071, 2379}};
    for (const ScreenSize& screen : screens) {
        Screen::SetSize(screen.w, screen.h);
        for (int index = 0; index < 20; ++index) {
            SCOPED_TRACE(std::to_string(screen.w) + "x" + std::to_string(screen.h) + " Level" +
                         std::to_string(index));
            GameObject& lvl = LoadLevel(index);
            auto walkTo = [&](float fingerX) {
                Input::FeedPointerDown({fingerX, float(screen.h) / 2});
                Frames(60);
                float x = HeroX();
                Input::FeedPointerUp({fingerX, float(screen.h) / 2});
                Frames(1);
                return x;
            };
            float left = walkTo(0), right = walkTo(float(screen.w));
            EXPECT_NEAR(left, WorldX(100), 1e-3f);
            EXPECT_NEAR(right, WorldX(980), 1e-3f);
            for (Transform* gate : lvl.GetTransform().Find("Gates")->Children()) {
                EXPECT_GE(gate->Position().x, left) << gate->GetGameObject().Name();
                EXPECT_LE(gate->Position().x, right) << gate->GetGameObject().Name();
            }
            Destroy(&lvl);
            Frames(1);
        }
    }
}

TEST_F(PlayerControllerTest, ApproachesTheFingerAtTenTimesTheFrameTime) {
    LoadLevel(1);
    Frames(1);
    float y = Hero().GetGameObject().GetTransform().Position().y;
    Input::FeedPointerDown({940, 300}); // world x 10
    Frames(1);
    EXPECT_NEAR(HeroX(), 10 * FrameTime * 10, 1e-4f); // the frame the finger goes down moves too
    Frames(1);
    EXPECT_NEAR(HeroX(), 2 + 0.2f * (10 - 2), 1e-4f); // a fifth of the remaining gap each 0.02 s
    EXPECT_FLOAT_EQ(Hero().GetGameObject().GetTransform().Position().y, y);

    float before = HeroX();
    Input::FeedPointerMove({100, 300});
    Input::FeedPointerUp({100, 300});
    Frames(1);
    EXPECT_FLOAT_EQ(HeroX(), before); // the release frame does not move
    Frames(10);
    EXPECT_FLOAT_EQ(HeroX(), before);
}

TEST_F(PlayerControllerTest, StandsStillWhileTheGameIsPaused) {
    LoadLevel(1);
    Frames(1);
    Input::FeedPointerDown({940, 300});
    Time::SetTimeScale(0);
    size_t drops = ActiveDrops().size();
    Frames(50);
    EXPECT_FLOAT_EQ(HeroX(), 0);
    EXPECT_EQ(ActiveDrops().size(), drops);
}

TEST_F(PlayerControllerTest, StreamIntervalFollowsTheBonus) {
    struct Case {
        float bonus;
        float interval;
    } cases[] = {{-50, 0.4f}, {0, 0.4f}, {50, 0.3f}, {100, 0.2f}, {200, 0.2f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PlayerController::StreamInterval(c.bonus), c.interval) << c.bonus;

    LoadLevel(1);
    Frames(1);
    Fight().AddAtkSpeed = 200;
    EXPECT_FLOAT_EQ(Hero().ind, 0.2f);
    // Count the drops the hero releases in 4 s: a drop once the timer passes 0.2 s, on 0.02 s frames.
    int released = 0;
    std::vector<GameObjectRef> seen;
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        for (Water* water : ActiveDrops()) {
            GameObjectRef ref = water->GetGameObject().Ref();
            if (std::find(seen.begin(), seen.end(), ref) == seen.end() && water->copy &&
                water->GetGameObject().GetTransform().Position().y > -15.2f) {
                seen.push_back(ref);
                ++released;
            }
        }
        std::erase_if(seen, [](const GameObjectRef& r) { return !r.Get() || !r.Get()->ActiveSelf(); });
    }
    EXPECT_GE(released, 18);
    EXPECT_LE(released, 20);
    EXPECT_FLOAT_EQ(In<SkeletonAnimation>("Player/Hero/Rig").State().TimeScale(), 5);
}

} // namespace zc::test
