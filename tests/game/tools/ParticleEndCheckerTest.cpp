// A pooled effect deactivates itself once its particles are done, each time it is reused.
#include "game/tools/ParticleEndChecker.h"

#include "game/tools/GameSceneFixture.h"

namespace zc {
namespace {

using ParticleEndCheckerTest = test::GameSceneFixture;

TEST_F(ParticleEndCheckerTest, DeactivatesItsObjectWhenTheLastParticleDies) {
    GameObject& blood = scene.CreateGameObject("Blood");
    ParticleSystem& ps = blood.AddComponent<ParticleSystem>();
    ps.duration = 0.3f;
    ps.startLifetime = 0.5f;
    ParticleEndChecker& checker = blood.AddComponent<ParticleEndChecker>();
    EXPECT_EQ(checker.ps.Get(), &ps);
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        blood.SetActive(true);
        ps.Play();
        RunFrames(6, 0.1f); // emission over, particles still alive
        EXPECT_TRUE(blood.ActiveSelf());
        RunFrames(5, 0.1f);
        EXPECT_FALSE(blood.ActiveSelf());
    }
}

TEST_F(ParticleEndCheckerTest, WithoutAParticleSystemNothingHappens) {
    GameObject& object = scene.CreateGameObject("Plain");
    EXPECT_EQ(object.AddComponent<ParticleEndChecker>().ps.Get(), nullptr);
    RunFrames(3);
    EXPECT_TRUE(object.ActiveSelf());
}

} // namespace
} // namespace zc
