// Waiting routines: when each wait resumes, and when a routine is stopped.
#include "engine/scene/Coroutine.h"

#include <gtest/gtest.h>

#include "tests/engine/scene/SceneFixture.h"

namespace zc {
namespace {

// Notes its destruction, to see that a stopped routine's frame is really destroyed.
struct Guard {
    // Not owned: the flag has to outlive the routine's frame, because the destructor writes
    // through it.
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

struct Host : Component {
    std::vector<int> resumedAt; // frame counts at each resumption
    bool frameDestroyed = false;

    // The wait is taken by value, so it lives in the routine's frame for as long as the routine is
    // suspended.
    Coroutine WaitOnce(WaitAwaiter wait) {
        co_await wait;
        resumedAt.push_back(Time::FrameCount());
    }
    // Never ends by itself, so guard is destroyed only when the suspended frame is destroyed from
    // outside.
    Coroutine Forever() {
        Guard guard{&frameDestroyed};
        while (true) {
            resumedAt.push_back(Time::FrameCount());
            co_await Wait::NextFrame();
        }
    }
};

class CoroutineTest : public test::SceneFixture {
protected:
    // The scene belongs to the base class, which is constructed first, so it can be used in this
    // initializer.
    Host& host = scene.CreateGameObject("Host").AddComponent<Host>();
};

TEST_F(CoroutineTest, WaitsResumeInTheExpectedFrame) {
    struct Case {
        const char* name;
        float timeScale;
        std::function<WaitAwaiter()> wait;
        int frame; // 0: not within 20 frames of 0.1 s
    };
    bool flag = false;
    // With frames of 0.1 s, half a second is over in frame 5. Scale 10 makes each frame count as 1
    // s, so frame 1 is enough; at scale 0 scaled time stands still and only the real-time wait
    // ends. Even a wait of zero seconds resumes in frame 1, not at once.
    std::vector<Case> cases{
        {"next frame", 1, [] { return Wait::NextFrame(); }, 1},
        {"0.5 s", 1, [] { return Wait::Seconds(0.5f); }, 5},
        {"0.5 s under scale 0", 0, [] { return Wait::Seconds(0.5f); }, 0},
        {"0.5 s under scale 10", 10, [] { return Wait::Seconds(0.5f); }, 1},
        {"0.5 s real time under scale 0", 0, [] { return Wait::SecondsRealtime(0.5f); }, 5},
        {"zero seconds", 1, [] { return Wait::Seconds(0); }, 1},
        {"until the flag", 1, [&] { return Wait::Until([&] { return flag; }); }, 7},
        {"while not the flag", 1, [&] { return Wait::While([&] { return !flag; }); }, 7},
    };
    for (const Case& c : cases) {
        // A scene per case keeps the running count to this one routine.
        Scene local;
        // Time is shared between scenes. Resetting it makes FrameCount agree with the loop's frame
        // number, which the expected values rely on.
        Time::Reset();
        Time::SetTimeScale(c.timeScale);
        flag = false;
        Host& h = local.CreateGameObject("Host").AddComponent<Host>();
        h.StartCoroutine(h.WaitOnce(c.wait()));
        for (int frame = 1; frame <= 20; ++frame) {
            if (frame == 7) flag = true; // before frame 7's coroutine phase
            local.Frame(0.1f);
        }
        std::vector<int> expected;
        if (c.frame) expected.push_back(c.frame);
        EXPECT_EQ(h.resumedAt, expected) << c.name;
        // A wait that ended lets WaitOnce finish, leaving 0 running; one that did not end is still
        // pending and counts as 1.
        EXPECT_EQ(local.RunningCoroutineCount(), c.frame ? 0u : 1u) << c.name;
    }
}

TEST_F(CoroutineTest, StartRunsToTheFirstWaitAtOnce) {
    host.StartCoroutine(host.Forever());
    // The 0 is recorded inside StartCoroutine, before any frame has run.
    EXPECT_EQ(host.resumedAt, (std::vector<int>{0}));
    RunFrames(2);
    EXPECT_EQ(host.resumedAt, (std::vector<int>{0, 1, 2}));
}

// Counts into storage that outlives the scene, so that it can be read after a destroy.
struct Counted : Component {
    static inline int resumes = 0;
    static inline bool frameDestroyed = false;
    Coroutine Forever() {
        Guard guard{&frameDestroyed};
        while (true) {
            ++resumes;
            co_await Wait::NextFrame();
        }
    }
};

TEST_F(CoroutineTest, DeactivationAndDestructionStopRoutines) {
    // Starting counts 1 and the first frame makes it 2. Deactivating stops the routine there,
    // while after Destroy it still resumes once more, giving 3, and the second frame adds nothing.
    for (bool destroy : {false, true}) {
        Counted::resumes = 0;
        Counted::frameDestroyed = false;
        Counted& c = scene.CreateGameObject("C").AddComponent<Counted>();
        c.StartCoroutine(c.Forever());
        RunFrames(1);
        if (destroy) {
            scene.Destroy(&c.GetGameObject());
            RunFrames(2);
            EXPECT_EQ(Counted::resumes, 3) << "still resumes in the frame of Destroy";
        } else {
            c.GetGameObject().SetActive(false);
            RunFrames(3);
            c.GetGameObject().SetActive(true);
            RunFrames(1);
            EXPECT_EQ(Counted::resumes, 2) << "stopped, and reactivating does not restart it";
        }
        EXPECT_TRUE(Counted::frameDestroyed) << "the routine's frame is destroyed";
        EXPECT_EQ(scene.RunningCoroutineCount(), 0u);
    }
}

TEST_F(CoroutineTest, InactiveComponentStartsNothing) {
    host.GetGameObject().SetActive(false);
    // Calling Forever() only creates the routine. Its body would first run inside StartCoroutine,
    // which refuses here and returns an id that tests false, so resumedAt stays empty.
    EXPECT_FALSE(host.StartCoroutine(host.Forever()));
    EXPECT_EQ(scene.RunningCoroutineCount(), 0u);
    EXPECT_TRUE(host.resumedAt.empty());
}

struct SelfStopper : Component {
    CoroutineId id;
    std::vector<std::string> log;
    Coroutine Run(bool deactivate) {
        // StartCoroutine runs the body up to its first wait before returning the id. Without this
        // wait, StopCoroutine would be called before id had been assigned.
        co_await Wait::NextFrame();
        log.push_back("before stop");
        if (deactivate)
            GetGameObject().SetActive(false);
        else
            StopCoroutine(id);
        log.push_back("after stop"); // runs on to the next wait
        co_await Wait::NextFrame();
        log.push_back("never");
    }
};

TEST_F(CoroutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    for (bool deactivate : {false, true}) {
        SelfStopper& s = scene.CreateGameObject("S").AddComponent<SelfStopper>();
        s.id = s.StartCoroutine(s.Run(deactivate));
        // The stop happens in frame 1; the two further frames would log "never" if the routine
        // were still alive.
        RunFrames(3);
        EXPECT_EQ(s.log, (std::vector<std::string>{"before stop", "after stop"}))
            << "deactivate " << deactivate;
        EXPECT_EQ(scene.RunningCoroutineCount(), 0u);
    }
}

// A routine that starts another one whose first step stops the first.
struct Chain : Component {
    // Assigned once StartCoroutine has returned; Outer waits a frame before starting Inner, so
    // Inner finds it set.
    CoroutineId outer;
    std::vector<std::string> log;
    Coroutine Outer() {
        co_await Wait::NextFrame();
        // Inner runs to its end within this call and stops Outer while Outer is still executing.
        // Outer's frame therefore has to survive until its next wait, or the lines after this call
        // would use a destroyed frame.
        StartCoroutine(Inner());
        log.push_back("outer continues");
        co_await Wait::NextFrame();
        log.push_back("never");
    }
    Coroutine Inner() {
        StopCoroutine(outer);
        log.push_back("inner");
        co_return;
    }
};

TEST_F(CoroutineTest, StoppingTheRoutineThatStartedYouIsSafe) {
    Chain& c = scene.CreateGameObject("C").AddComponent<Chain>();
    c.outer = c.StartCoroutine(c.Outer());
    RunFrames(3);
    // "inner" comes first because a started routine runs at once, before its starter goes on.
    EXPECT_EQ(c.log, (std::vector<std::string>{"inner", "outer continues"}));
    EXPECT_EQ(scene.RunningCoroutineCount(), 0u);
}

} // namespace
} // namespace zc
