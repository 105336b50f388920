// Particle emission, lifetime and the stop callback.
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace zc {
namespace {

// Runs particle systems in a real scene by stepping frames of 0.02 s, and counts how often the
// stop callback fires. A system counts as playing until its last particle has died, not just until
// it stops emitting, and the callback belongs to that later moment. The tests therefore pick
// durations and lifetimes that keep the two apart, and look at the state between them and after
// both.
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void Run(float seconds) {
        // The margin keeps rounding in the sum from adding a frame: 0.1 s is five frames, even if
        // t ends a hair below 0.1.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            scene.Frame(0.02f);
    }
    ParticleSystem& Make() {
        auto& ps = scene.CreateGameObject("Effect").AddComponent<ParticleSystem>();
        ps.onStopped = [this] { ++stops; };
        return ps;
    }
    /// One burst of count particles at the start, no steady emission.
    ParticleSystem& MakeBurst(int count, float duration, float lifetime) {
        ParticleSystem& ps = Make();
        ps.emissionRate = 0;
        ps.bursts = {{0, count}};
        ps.duration = duration;
        ps.startLifetime = lifetime;
        return ps;
    }
    Scene scene;
    int stops = 0;
};

TEST_F(ParticleSystemTest, BurstThenStopsOnceWhenTheLastParticleDies) {
    ParticleSystem& ps = MakeBurst(12, 0.5f, 1);
    ps.Play();
    Run(0.1f);
    EXPECT_EQ(ps.ParticleCount(), 12u);
    Run(0.6f); // the duration is over, the particles still live
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_EQ(stops, 0);
    // Now 1.1 s after Play, past the one-second lifetime of particles born at the start.
    Run(0.4f);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(stops, 1);
    Run(0.5f);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, LoopingEmitsAtItsRateUntilStopped) {
    ParticleSystem& ps = Make();
    ps.looping = true;
    // Much shorter than the two-second run, so the system has to start over several times to be
    // still playing.
    ps.duration = 0.3f;
    ps.emissionRate = 50;
    ps.startLifetime = 0.2f;
    ps.Play();
    Run(2);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_NEAR(static_cast<float>(ps.ParticleCount()), 10, 2); // rate x lifetime
    // Ends the emission only. The youngest particles live 0.2 s more, so the callback is due
    // between the checks at 0.1 s and 0.3 s.
    ps.Stop();
    Run(0.1f);
    EXPECT_EQ(stops, 0);
    Run(0.2f);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, PlaysAgainEachTimeItIsReactivated) {
    // A pooled effect: switched off by its stop, switched on again for the next use.
    ParticleSystem& ps = MakeBurst(5, 0.1f, 0.2f);
    // Replaces the callback set by Make, so it has to count the stop itself. It switches off its
    // own object while the system is still being updated.
    ps.onStopped = [this, &ps] {
        ++stops;
        ps.GetGameObject().SetActive(false);
    };
    for (int use = 1; use <= 3; ++use) {
        // Play is not called here: being active is enough to start the effect, and each new
        // activation gives a full burst of 5.
        ps.GetGameObject().SetActive(true);
        Run(0.04f);
        EXPECT_EQ(ps.ParticleCount(), 5u) << "use " << use;
        Run(0.5f);
        EXPECT_EQ(stops, use);
        EXPECT_FALSE(ps.GetGameObject().ActiveSelf());
    }
}

TEST_F(ParticleSystemTest, GravityAndWorldSpace) {
    ParticleSystem& ps = Make();
    ps.emissionRate = 0;
    ps.bursts = {{0, 1}};
    ps.startSpeed = 0;
    ps.gravity = {0, -10};
    ps.startLifetime = 5;
    ps.Play();
    // One frame lets the burst appear at the origin before the system is moved away.
    Run(0.02f);
    ps.GetTransform().SetPosition({100, 0, 0}); // world-space particles stay behind
    Run(1);
    glm::vec2 min, max;
    ASSERT_TRUE(ps.WorldBounds(min, max));
    // With a single particle, the centre of the bounds is its position.
    float x = (min.x + max.x) / 2, y = (min.y + max.y) / 2;
    EXPECT_NEAR(x, 0, 1e-3f);
    EXPECT_NEAR(y, -5.1f, 0.4f); // about g t^2 / 2
}

} // namespace
} // namespace zc
