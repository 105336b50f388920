// World skeletons in a running scene: start animation, scaled and unscaled time, events to components.
#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include "AnimTestSupport.h"

namespace zc {
namespace {

// Each test here builds an object with a skeleton component, runs the scene for a few fixed frames
// and then reads the playing entry, the pose or the events its components received. Time comes
// from the scene's frames, scaled by the global time scale unless the skeleton is set to unscaled
// time, so expected values are products of frame count, step and scales. Components next to the
// skeleton receive its events during the step and may change the object or its animation from
// there. Fields are set before the first frame, and pose and start animation are checked after it.
struct EndListener : Component {
    int ends = 0;
    bool OnAnimationEvent(std::string_view name) override {
        if (name != "end") return false;
        ++ends;
        GetGameObject().SetActive(false); // the explosion hides itself at its end
        return true;
    }
};

// The object is named after its rig, and the reference lets a test set more fields, such as
// unscaledTime, before the first frame runs.
struct WorldSkeleton : test::AnimScene {
    SkeletonAnimation& Make(const char* rig, const char* start, bool loop) {
        GameObject& object = scene.CreateGameObject(rig);
        auto& skeleton = object.AddComponent<SkeletonAnimation>();
        skeleton.skeleton = rig;
        skeleton.startAnimation = start;
        skeleton.loop = loop;
        return skeleton;
    }
};

// The same entry is watched through three time scales: 4 frames of 0.125 s give 0.5, scale 0 adds
// nothing, and 2 frames at half speed add 0.125 for 0.625.
TEST_F(WorldSkeleton, PlaysItsStartAnimationOnScaledTime) {
    auto& boss = Make("Spine/Boss1", "move", true);
    Frames(4, 0.125f);
    auto move = boss.State().GetCurrent(0);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->Name(), "move");
    EXPECT_FLOAT_EQ(move->Time(), 0.5f);
    Time::SetTimeScale(0);
    Frames(4, 0.125f);
    EXPECT_FLOAT_EQ(move->Time(), 0.5f);
    Time::SetTimeScale(0.5f);
    Frames(2, 0.125f);
    EXPECT_FLOAT_EQ(move->Time(), 0.625f);
}

TEST_F(WorldSkeleton, UnscaledTimeRunsWhileTheGameIsPaused) {
    auto& hero = Make("Spine/Heroes", "player2", true);
    hero.unscaledTime = true;
    Time::SetTimeScale(0);
    Frames(4, 0.125f);
    EXPECT_FLOAT_EQ(hero.State().GetCurrent(0)->Time(), 0.5f);
}

TEST_F(WorldSkeleton, StateTimeScaleStacksOnTheFrameTime) {
    auto& hero = Make("Spine/Heroes", "player1", true);
    // The scale is set before any frame has run and must still hold in the first one: 0.125 s
    // times 0.5 from the game times 5 from the state is 0.3125 s.
    hero.State().SetTimeScale(1 / 0.2f); // the stream's drop interval at its fastest
    Time::SetTimeScale(0.5f);
    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(hero.State().GetCurrent(0)->Time(), 0.3125f);
}

TEST_F(WorldSkeleton, EventsReachTheObjectsComponentsAndMayDeactivateIt) {
    auto& boom = Make("Spine/Boom", "play", false); // "end" at 0.4 s
    auto& listener = boom.GetGameObject().AddComponent<EndListener>();
    // Frame 4 covers 0.375 to 0.5 s and so passes the end at 0.4 s; the listener switches the
    // object off within that frame.
    Frames(4, 0.125f);
    EXPECT_EQ(listener.ends, 1);
    EXPECT_FALSE(boom.GetGameObject().ActiveSelf());
    // Reused from a pool: shown again and restarted, it plays and ends again.
    boom.GetGameObject().SetActive(true);
    // Showing the object again is not enough, since a finished one-shot holds its end. The new
    // play starts at 0 and passes 0.4 s in its own fourth frame.
    boom.State().SetAnimation(0, "play", false);
    Frames(4, 0.125f);
    EXPECT_EQ(listener.ends, 2);
}

TEST_F(WorldSkeleton, InactiveSkeletonDoesNotAdvance) {
    auto& boss = Make("Spine/Boss2", "move", true);
    Frames(1, 0.125f);
    boss.GetGameObject().SetActive(false);
    Frames(4, 0.125f);
    EXPECT_FLOAT_EQ(boss.State().GetCurrent(0)->Time(), 0.125f);
}

// The order in which events arrive shows the stepping order. Waking late, destroying a neighbour
// and adding a newcomer must not disturb the creation order of the rest.
TEST_F(WorldSkeleton, StepsInCreationOrderWhateverOrderTheyWoke) {
    struct EndRecorder : Component {
        std::vector<std::string>* ends = nullptr;
        bool OnAnimationEvent(std::string_view name) override {
            ends->push_back(GetGameObject().Name());
            return true;
        }
    };
    std::vector<std::string> ends;
    // The recorder gets its pointer before any frame runs, because it writes through it without a
    // null check when an event arrives.
    auto make = [&](const char* name, bool active) {
        GameObject& object = scene.CreateGameObject(name);
        object.SetActive(active);
        auto& boom = object.AddComponent<SkeletonAnimation>();
        boom.skeleton = "Spine/Boom";
        boom.startAnimation = "play"; // "end" at 0.4 s
        object.AddComponent<EndRecorder>().ends = &ends;
        return &object;
    };
    GameObject* first = make("first", false);
    GameObject* gone = make("gone", true);
    make("third", true);
    first->SetActive(true); // wakes last, steps first
    Frames(1, 0.125f);
    // By the end of its last frame this one has played 0.25 s, short of 0.4 s, so its name must
    // not show up in the list.
    scene.Destroy(gone); // released at the end of the next frame
    Frames(1, 0.125f);
    make("fourth", true);
    Frames(2, 0.125f); // 0.5 s: first and third pass their end in this frame
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "third"}));
    // The fourth started two frames late: it stood at 0.25 s when the others ended and reaches 0.5
    // s here.
    Frames(2, 0.125f);
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "third", "fourth"}));
}

TEST_F(WorldSkeleton, PoseFollowsTheAnimation) {
    auto& head = Make("Spine/Head", "atk", false);
    Frames(3, 0.15f); // 0.45 s: the lunge at its furthest, 38 px forward
    const int body = head.Pose().Rig().FindBone("body");
    // A bone that is not found gives a negative index, so the test must stop here before indexing
    // the pose with it.
    ASSERT_GE(body, 0);
    EXPECT_NEAR(head.Pose().Bones()[body].position.x, 38, 1e-3f);
}

// State and pose may differ for the rest of a frame: the state already names the new animation
// while the bones keep what the step before LateUpdate wrote.
TEST_F(WorldSkeleton, AnimationSetInLateUpdateShowsFromTheNextFrame) {
    struct SwitchOnThirdFrame : Component {
        SkeletonAnimation* head = nullptr;
        int frames = 0;
        void LateUpdate() override {
            if (++frames == 3) head->State().SetAnimation(0, "crawl", true);
        }
    };
    auto& head = Make("Spine/Head", "atk", false);
    head.GetGameObject().AddComponent<SwitchOnThirdFrame>().head = &head;
    Frames(3, 0.15f); // the third frame's step posed the lunge at 0.45 s; crawl starts next frame
    const int body = head.Pose().Rig().FindBone("body");
    EXPECT_NEAR(head.Pose().Bones()[body].position.x, 38, 1e-3f);
    EXPECT_EQ(head.State().GetCurrent(0)->Name(), "crawl");
}

// The path is compared while the scene runs, so assigning the field is enough. The start animation
// then plays on the new rig without being set again.
TEST_F(WorldSkeleton, ChangingTheRigPathReloads) {
    auto& skeleton = Make("Spine/Weapon1", "idle", true);
    Frames(1, 0.125f);
    skeleton.skeleton = "Spine/Weapon2";
    Frames(1, 0.125f);
    EXPECT_EQ(skeleton.Pose().Rig().path, "Spine/Weapon2");
    EXPECT_EQ(skeleton.State().GetCurrent(0)->Name(), "idle");
}

} // namespace
} // namespace zc
