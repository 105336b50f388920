// Tweens: timing, eases, loops, time scales, callbacks and killing.
#include "engine/scene/Tween.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "tests/engine/scene/SceneFixture.h"

namespace zc {
namespace {

// Every test here watches the two fields below, which the callbacks of Make write while RunFrames
// steps the scene. The tests fix the frame length at 0.25 s, so elapsed time adds up without
// rounding and a tween ends on a known frame.
class TweenTest : public test::SceneFixture {
protected:
    // Starts outside the 0 to 10 range of Make, so a setter that has not run yet can be told from
    // one that wrote the start value.
    float value = -1;
    int completed = 0;

    /// 0 to 10 over one second; frames of 0.25 s are exact in binary.
    TweenHandle Make(float duration = 1) {
        // Both callbacks capture the fixture rather than a tween, so tweens made one after another
        // share the value and the counter; a test that loops over cases must reset the counter
        // itself.
        return TweenFloat(0, 10, duration, [this](float v) { value = v; }).OnComplete([this] {
            ++completed;
        });
    }
};

TEST(TweenHandle, OutlivingItsManagerReadsInactive) {
    // Declared outside the block so that it outlives the manager it points into.
    TweenHandle handle;
    {
        TweenManager manager;
        handle = manager.Create(1, [](float) {});
        ASSERT_TRUE(handle.IsActive());
    }
    TweenManager successor; // may reuse the old manager's memory
    EXPECT_FALSE(handle.IsActive());
    // Each setter must do nothing on a dead handle and still return something to chain on.
    // Kill(true) must not touch the successor either, even if that sits at the same address.
    handle.SetEase(Ease::OutQuad).SetLoops(2).OnComplete([] {}).Kill(true);
    EXPECT_EQ(successor.ActiveCount(), 0u);
}

TEST_F(TweenTest, EveryEaseLandsOnTheEndValueOnTime) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                      Ease::OutCubic, Ease::OutQuint, Ease::OutBack, Ease::InOutSine}) {
        completed = 0;
        TweenHandle h = Make().SetEase(ease);
        // Three frames reach 0.75 s of 1 s; the fourth lands exactly on the end.
        RunFrames(3, 0.25f);
        EXPECT_EQ(completed, 0);
        RunFrames(1, 0.25f);
        // Exact comparison on purpose: the last value must be the end value itself, also for eases
        // whose formula would only come close to it.
        EXPECT_EQ(value, 10.0f) << static_cast<int>(ease);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(h.IsActive()) << "auto-killed";
    }
}

TEST_F(TweenTest, EasesShapeTheMiddle) {
    struct Case {
        Ease ease;
        float half;
    };
    // The out eases are 1 - (1 - t)^n: at t = 0.5 that is 1 - 1/4 = 0.75, 1 - 1/8 = 0.875 and 1 -
    // 1/32 = 0.96875. InQuad is t^2 = 0.25.
    for (Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::OutQuad, 0.75f}, Case{Ease::OutCubic, 0.875f},
                   Case{Ease::OutQuint, 0.96875f}, Case{Ease::InQuad, 0.25f}}) {
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.5f), c.half);
    }
    float peak = 0;
    for (float t = 0; t <= 1; t += 0.01f)
        peak = std::max(peak, Evaluate(Ease::OutBack, t));
    EXPECT_GT(peak, 1.05f) << "out-back overshoots";
    Make(); // OutQuad is the default
    RunFrames(2, 0.25f);
    // Half of the second gives 0.75 under OutQuad, times 10.
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTest, LeftoverTimeCarriesAcrossDelayAndPasses) {
    Make(0.3f).SetEase(Ease::Linear).SetDelay(0.1f);
    RunFrames(1, 0.25f); // 0.1 of delay, 0.15 of the tween
    // 0.15 s of 0.3 s is half way. If the frame that ends the delay dropped its remainder, the
    // value would still be 0 here.
    EXPECT_FLOAT_EQ(value, 5);
    RunFrames(1, 0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, Loops) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> values; // after each 0.25 s frame of a 0.5 s linear tween (a restart
                                   // boundary already shows the next pass's start)
    };
    // A yoyo turns back on every second pass, so two passes end at 0 and three at 10. A restart
    // shows 0 at the inner boundary, but its last pass stays at 10.
    for (const Case& c : {Case{LoopType::Yoyo, 2, {5, 10, 5, 0}}, Case{LoopType::Restart, 2, {5, 0, 5, 10}},
                          Case{LoopType::Yoyo, 3, {5, 10, 5, 0, 5, 10}}}) {
        completed = 0;
        Make(0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        std::vector<float> seen;
        // Each list covers the whole tween, two frames per pass, so it is finished before the next
        // case starts writing to the same value.
        for (size_t i = 0; i < c.values.size(); ++i) {
            RunFrames(1, 0.25f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.values) << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart");
        // Completion counts once for the whole tween, not once per pass.
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
    TweenHandle h = Make(0.5f).SetLoops(-1, LoopType::Yoyo);
    // 10.25 s, or twenty and a half passes, so the tween is stopped in the middle of one.
    RunFrames(41, 0.25f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completed, 0);
    h.Kill();
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
    // The time scale is static state, so it is set back at the end. The checks in between are
    // EXPECTs, which do not leave the test early and skip that.
    Time::SetTimeScale(0);
    float scaled = 0;
    TweenFloat(0, 1, 0.5f, [&](float v) { scaled = v; });
    Make(0.5f).SetUpdate(true);
    RunFrames(2, 0.25f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(scaled, 0);
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, KillWithAndWithoutComplete) {
    TweenHandle quiet = Make().SetEase(Ease::Linear);
    RunFrames(1, 0.25f);
    quiet.Kill();
    RunFrames(4, 0.25f);
    // Linear, so one frame of 0.25 s gives 2.5; the four later frames would have finished a tween
    // that was still alive.
    EXPECT_FLOAT_EQ(value, 2.5f) << "stays where it was";
    EXPECT_EQ(completed, 0);

    TweenHandle loud = Make();
    RunFrames(1, 0.25f);
    loud.Kill(true);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    loud.Kill(true);
    EXPECT_EQ(completed, 1) << "a dead handle does nothing";
}

TEST_F(TweenTest, KillAllAndKillTweensOf) {
    GameObject& target = scene.CreateGameObject("T");
    TweenHandle a = TweenMoveX(target.GetTransform(), 5, 1);
    TweenHandle b = TweenScale(target.GetTransform(), glm::vec3(2), 1);
    TweenHandle other = Make();
    // The shortcuts register the object as their target by themselves; the tween from Make has
    // none and survives.
    scene.Tweens().KillTweensOf(target.Ref());
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(other.IsActive());
    Make();
    scene.Tweens().KillAll(true);
    // The surviving tween and the one just made both complete.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(scene.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, AutoKillOffKeepsACompletedTween) {
    TweenHandle h = Make(0.25f).SetAutoKill(false);
    // The first frame completes it; the second checks that a kept tween does not report completion
    // again.
    RunFrames(2, 0.25f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TargetDestroyedKillsQuietly) {
    GameObject& target = scene.CreateGameObject("T");
    TweenHandle h = TweenLocalMove(target.GetTransform(), {4, 0, 0}, 1).OnComplete([this] { ++completed; });
    RunFrames(1, 0.25f);
    scene.Destroy(&target);
    // Long enough to pass the tween's end, so a survivor would have counted a completion.
    RunFrames(5, 0.25f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, DeactivatedTargetKeepsTweening) {
    GameObject& target = scene.CreateGameObject("T");
    // The returned handle is dropped: a tween runs on without anyone holding one.
    TweenLocalMove(target.GetTransform(), {4, 0, 0}, 0.5f).SetEase(Ease::Linear);
    target.SetActive(false);
    RunFrames(2, 0.25f);
    EXPECT_EQ(target.GetTransform().LocalPosition().x, 4);
}

TEST_F(TweenTest, TweensCreatedInCallbacksStartNextFrame) {
    float second = -1;
    Make(0.25f).OnComplete(
        [&] { TweenFloat(0, 1, 0.5f, [&](float v) { second = v; }).SetEase(Ease::Linear); });
    RunFrames(1, 0.25f);
    // Still -1, not 0: the new tween's setter has not been called at all in the frame that created
    // it.
    EXPECT_EQ(second, -1);
    RunFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweens) {
    // Many tweens created from inside a setter, and a tween killing itself in its setter.
    int created = 0;
    // Declared before the assignment because the setter captures it by reference and kills through
    // it.
    TweenHandle self;
    self = TweenFloat(0, 1, 1, [&](float) {
        for (int i = 0; i < 100; ++i, ++created)
            TweenFloat(0, 1, 1, [](float) {});
        self.Kill();
    });
    RunFrames(2, 0.25f);
    // A count of 100 after two frames means the setter ran once: the kill held from the next frame
    // on.
    EXPECT_EQ(created, 100);
    EXPECT_EQ(scene.Tweens().ActiveCount(), 100u);
}

TEST_F(TweenTest, TransformShortcutsDriveTheirOwnProperty) {
    // Under a moved parent, so local and world values differ; halfway and at the end, linear.
    GameObject& parent = scene.CreateGameObject("P");
    // A child at local (0, 2, 0) therefore stands at world (10, 22, 0), which is where the world
    // moves start: half way to (14, 21, 0) is (12, 21.5, 0).
    parent.GetTransform().SetPosition({10, 20, 0});
    glm::quat quarter = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, 1));
    struct Case {
        const char* name;
        // Plain function pointers take only lambdas without captures, so the rotation is handed in
        // as an argument.
        TweenHandle (*start)(Transform&, glm::quat);
        glm::vec3 (*read)(const Transform&);
        glm::vec3 half, end;
    };
    const Case cases[] = {
        {"scale", [](Transform& t, glm::quat) { return TweenScale(t, glm::vec3(3), 1); },
         [](const Transform& t) { return t.LocalScale(); }, glm::vec3(2), glm::vec3(3)},
        {"local move",
         [](Transform& t, glm::quat) {
             return TweenLocalMove(t, {4, 0, 0}, 1);
         },
         [](const Transform& t) { return t.LocalPosition(); },
         {2, 1, 0},
         {4, 0, 0}},
        {"move",
         [](Transform& t, glm::quat) {
             return TweenMove(t, {14, 21, 0}, 1);
         },
         [](const Transform& t) { return t.Position(); },
         {12, 21.5f, 0},
         {14, 21, 0}},
        {"move x",
         [](Transform& t, glm::quat) { return TweenMoveX(t, 14, 1); },
         [](const Transform& t) { return t.Position(); },
         {12, 22, 0},
         {14, 22, 0}},
        {"local rotate",
         [](Transform& t, glm::quat to) { return TweenLocalRotate(t, to, 1); },
         [](const Transform& t) { return glm::eulerAngles(t.LocalRotation()); },
         {0, 0, glm::quarter_pi<float>()},
         {0, 0, glm::half_pi<float>()}},
    };
    for (const Case& c : cases) {
        GameObject& object = scene.CreateGameObject(c.name, &parent.GetTransform());
        object.GetTransform().SetLocalPosition({0, 2, 0});
        // Moving the tween's target elsewhere leaves it driving the transform it was made for.
        GameObject& other = scene.CreateGameObject("other");
        c.start(object.GetTransform(), quarter).SetEase(Ease::Linear).SetTarget(other.Ref());
        RunFrames(2, 0.25f);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(c.read(object.GetTransform())[i], c.half[i], 1e-5f) << c.name;
        RunFrames(2, 0.25f);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(c.read(object.GetTransform())[i], c.end[i], 1e-5f) << c.name;
    }
}

TEST_F(TweenTest, CallbacksStayUnlessTheyReplaceThemselves) {
    int kept = 0, replaced = 0, replacement = 0;
    TweenFloat(0, 1, 1, [](float) {}).OnUpdate([&] { ++kept; });
    TweenHandle h = TweenFloat(0, 1, 1, [](float) {});
    // The callback replaces itself while it is running. The first frame runs the old one and the
    // two after it the new one, hence 1 and 2 below.
    h.OnUpdate([&] {
        ++replaced;
        h.OnUpdate([&] { ++replacement; });
    });
    RunFrames(3, 0.25f);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(replacement, 2);
}

TEST(TweenManager, ReservedRecordsPlayAsGrownOnes) {
    // The same tweens, some started from callbacks mid-step and more of them than the reserve holds,
    // complete on the same steps in the same order whether the records were made ahead or not.
    auto play = [](TweenManager& manager) {
        std::vector<std::pair<int, int>> completions; // (step, tween)
        int step = 0;
        std::vector<TweenHandle> handles;
        for (int i = 0; i < 5; ++i) {
            // Durations are 1, 2, 3, 1, 2. The index is captured by value, since the callbacks run
            // after the loop variable is gone.
            handles.push_back(manager.Create(static_cast<float>(1 + i % 3), [](float) {}).OnComplete([&, i] {
                completions.emplace_back(step, i);
                if (i % 2 == 0) {
                    manager.Create(1, [](float) {}).OnComplete([&, i] {
                        completions.emplace_back(step, 10 + i);
                    });
                }
            }));
        }
        handles[3].Kill();
        // Counts in the outer variable, which the callbacks read by reference to record their
        // step.
        for (step = 0; step < 6; ++step)
            manager.Step(1, 1);
        EXPECT_EQ(manager.ActiveCount(), 0u);
        return completions;
    };
    TweenManager grown, reserved;
    // Fewer than the five tweens made up front, so the storage must also grow past the reserve.
    reserved.Reserve(3);
    const auto expected = play(grown);
    // Four of the five complete, as number 3 was killed, and 0, 2 and 4 each start one more: 4 + 3
    // = 7. This also keeps the comparison below from passing on two empty lists.
    EXPECT_EQ(expected.size(), 7u);
    EXPECT_EQ(play(reserved), expected);
}

} // namespace
} // namespace zc
