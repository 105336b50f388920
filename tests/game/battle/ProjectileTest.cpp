// Projectiles on the real templates: homing hits and misses, bursts, strike limits, drops and falls.
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/GravitySimulator.h"
#include "game/battle/bullet/Boom.h"
#include "game/battle/bullet/Bullet.h"
#include "game/battle/bullet/Laser.h"
#include "game/battle/bullet/RocketShell.h"
#include "game/battle/bullet/Water.h"
#include "tests/game/battle/BattleFixture.h"

namespace zc::test {
namespace {

// Fires projectiles from the battle's pool at standing bodies, runs frames until the shot switches
// itself off, then reads the bodies' health, the refunded bullet count and the explosions left
// behind. A spent shot is deactivated and stays in the pool, so a test can still read its position
// and flags, and a later shot may be the same object. Several tests rely on that to show that
// nothing of a shot's last use leaks into the next.
class ProjectileTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Context::Interface().SendCommand<InitFightModel>();
        // Base chance and bonus add up to -1 whatever the hero's own value: a chance of 5 gets a
        // bonus of -6. It is set after InitFightModel so that the command cannot overwrite it.
        Fight().AddCrt.Set(-Player().Crt() - 1); // no critical hits: damage is exact
    }
    // The angle is in degrees about z. The target is handed over after the pool has returned the
    // shot, and only to types derived from BaseBullet; for others the argument is ignored.
    template <class K> K& Fire(const char* name, glm::vec3 from, GameObject* target, float angle = 0) {
        GameObject* shot = Pool().GetBullet<K>(name, from, EulerToQuat({0, 0, angle}));
        EXPECT_NE(shot, nullptr) << name;
        K& behaviour = *shot->GetComponent<K>();
        if constexpr (std::is_base_of_v<BaseBullet, K>) behaviour.Init(target);
        return behaviour;
    }
    float Damage() { return Player().Damage(); }
    // The pool's references can outlive their objects, so each is tested before its name is read.
    std::vector<GameObject*> Active(const char* name) {
        std::vector<GameObject*> out;
        for (const GameObjectRef& ref : Pool().BulletPool) {
            if (ref && ref->Name() == name && ref->ActiveSelf()) out.push_back(ref.Get());
        }
        return out;
    }
};

// The target lies off both axes, 5 units away, so a shot flying along either would miss. A loss of
// exactly one Damage() rules out a second hit, and the count of 0 shows that a hit refunds
// nothing.
TEST_F(ProjectileTest, BulletHomesOntoItsTargetAndHitsOnce) {
    Body& body = StandingBody({4, 3, 0}, 100);
    Bullet& bullet = Fire<Bullet>("Bullet", {0, 0, 0}, &body.GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return !bullet.GetGameObject().ActiveSelf(); }, 200));
    EXPECT_FLOAT_EQ(body.currentHealth, 100 - Damage());
    EXPECT_EQ(Fight().BulletCount.Value(), 0);
}

TEST_F(ProjectileTest, BulletWhoseTargetDiesFliesOnAndRefunds) {
    Body& body = StandingBody({6, 0, 0}, 100);
    GameObject& target = body.GetGameObject();
    Bullet& bullet = Fire<Bullet>("Bullet", {0, 0, 0}, &target);
    Frames(5);
    target.GetTransform().SetPosition({6, 8, 0}); // it moved away, then dies
    scene->Destroy(&target);
    Frames(2); // gone at the end of the first frame; the bullet notices in the next
    EXPECT_TRUE(bullet.OpenCol);
    ASSERT_TRUE(RunUntil([&] { return !bullet.GetGameObject().ActiveSelf(); }, 200));
    // The flight ends where the target stood when the bullet was fired, not at (6, 8) where it was
    // moved before dying.
    EXPECT_LT(glm::distance(bullet.GetTransform().Position(), glm::vec3(6, 0, 0)), 0.1f);
    EXPECT_EQ(Fight().BulletCount.Value(), 1);
}

TEST_F(ProjectileTest, BulletGivesUpOnASegmentItsPoolRetiredAndHomesOnItWhenFiredAgain) {
    Body& body = StandingBody({6, 0, 0}, 100);
    GameObject& target = body.GetGameObject();
    Bullet& first = Fire<Bullet>("Bullet", {0, 0, 0}, &target);
    Frames(5); // its target seen in play for a while
    EXPECT_FALSE(first.OpenCol);
    // Both calls come between two frames, so the bullet never sees the object inactive. It has to
    // recognise the new life by something other than the active flag.
    body.Retire(); // back in the pool and out again as a new segment, the object kept
    body.Respawn();
    Frames(1);
    EXPECT_TRUE(first.OpenCol);
    Bullet& second = Fire<Bullet>("Bullet", {0, 0, 0}, &target);
    ASSERT_TRUE(RunUntil([&] { return !second.GetGameObject().ActiveSelf(); }, 200));
    EXPECT_FALSE(second.OpenCol);
    EXPECT_FLOAT_EQ(body.currentHealth, 100 - Damage());
}

TEST_F(ProjectileTest, RocketShellBurstsWhereItsLostTargetStood) {
    Body& body = StandingBody({0, 5, 0}, 100);
    RocketShell& shell = Fire<RocketShell>("RocketShell", {0, 0, 0}, &body.GetGameObject());
    scene->Destroy(&body.GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return !shell.GetGameObject().ActiveSelf(); }, 200));
    auto booms = Active("Boom");
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_LT(glm::distance(booms[0]->GetTransform().Position(), glm::vec3(0, 5, 0)), 0.1f);
    EXPECT_EQ(Fight().BulletCount.Value(), 0); // shells give nothing back
}

// Target and blocker share one line, the blocker halfway. A burst below y 5 can therefore only
// come from touching it, and the blocker takes the explosion's double damage.
TEST_F(ProjectileTest, RocketShellWithoutTargetBurstsAtTheFirstTriggerOnItsWay) {
    Body& target = StandingBody({0, 10, 0}, 100);
    Body& blocker = StandingBody({0, 5, 0}, 100);
    RocketShell& shell = Fire<RocketShell>("RocketShell", {0, 0, 0}, &target.GetGameObject());
    scene->Destroy(&target.GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return !shell.GetGameObject().ActiveSelf(); }, 200));
    auto booms = Active("Boom");
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_LT(booms[0]->GetTransform().Position().y, 5.0f); // at the blocker, short of the point
    EXPECT_FLOAT_EQ(blocker.currentHealth, 100 - 2 * Damage());
}

// Taken again from its pool, a shell whose last target was lost starts out with its new target in
// hand: a segment it overlaps before its first flight is no reason to burst there.
TEST_F(ProjectileTest, RocketShellFiredAgainAfterLosingItsTargetHomesOnTheNewOne) {
    Body& lost = StandingBody({0, 5, 0}, 100);
    RocketShell& shell = Fire<RocketShell>("RocketShell", {0, 0, 0}, &lost.GetGameObject());
    scene->Destroy(&lost.GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return !shell.GetGameObject().ActiveSelf(); }, 200));
    // The first burst may still be showing; left active, it would be counted with the second one
    // below.
    for (GameObject* boom : Active("Boom"))
        boom->SetActive(false);
    StandingBody({-6, 0, 0}, 100); // where the shell is fired from
    Body& target = StandingBody({-6, 6, 0}, 100);
    RocketShell& again = Fire<RocketShell>("RocketShell", {-6, 0, 0}, &target.GetGameObject());
    // Without the same shell coming back, the test would say nothing about state left over from
    // the lost target.
    ASSERT_EQ(&again, &shell);
    ASSERT_TRUE(RunUntil([&] { return !again.GetGameObject().ActiveSelf(); }, 200));
    auto booms = Active("Boom");
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_LT(glm::distance(booms[0]->GetTransform().Position(), glm::vec3(-6, 6, 0)), 0.1f);
}

// Bodies stand at x 0.5 to 2.5, half a unit apart, with the head at the centre. If the head used
// up one of the three strikes, only two bodies would be hurt. The count does not check which three
// are struck.
TEST_F(ProjectileTest, ExplosionStrikesThreeBodiesAndIgnoresTheHead) {
    Spawn("Prefab/Enemy/Head", {0, 0, 0}); // nearest, but has no Body
    std::vector<Body*> bodies;
    for (int i = 0; i < 5; ++i)
        bodies.push_back(&StandingBody({0.5f * (i + 1), 0, 0}, 100));
    // No frame runs between firing and reading the health, so the explosion strikes within Fire
    // and the bodies need their frame beforehand.
    Frames(1);
    Fire<Boom>("Boom", {0, 0, 0}, nullptr);
    int struck = 0;
    for (Body* b : bodies) {
        if (b->currentHealth < 100) {
            EXPECT_FLOAT_EQ(b->currentHealth, 100 - 2 * Damage());
            ++struck;
        }
    }
    EXPECT_EQ(struck, 3);
}

// The line stands at x 2.5 to 17.5, so the five strikes reach 12.5 and spare the bodies at 15 and
// 17.5; the head at 1 takes none of them. The column at x -10 is behind the first beam and is
// struck only by the second.
TEST_F(ProjectileTest, LaserStrikesFiveAlongItsAimAndActsAgainWhenReused) {
    Spawn("Prefab/Enemy/Head", {1, 0, 0});
    std::vector<Body*> line;
    for (int i = 0; i < 7; ++i)
        line.push_back(&StandingBody({2.5f * (i + 1), 0, 0}, 100));
    std::vector<Body*> column;
    for (int i = 0; i < 2; ++i)
        column.push_back(&StandingBody({-10, 3.0f * (i + 1), 0}, 100));
    Frames(1);

    Laser& laser = Fire<Laser>("Laser", {0, 0, 0}, nullptr);
    ASSERT_FLOAT_EQ(Damage(), 16); // the first hero: 0.7 x 16 = 11.2, a strike of 11
    const float hit = 100 - 11;
    for (int i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(line[i]->currentHealth, i < 5 ? hit : 100) << i;

    ASSERT_TRUE(RunUntil([&] { return !laser.GetGameObject().ActiveSelf(); }, 100)); // its animation ended
    Laser& again = Fire<Laser>("Laser", {-10, 0, 0}, nullptr, 90);                   // straight up this time
    // The same object must return, or the second strike would come from a fresh laser and prove
    // nothing about reuse.
    EXPECT_EQ(&again, &laser);
    for (Body* b : column)
        EXPECT_FLOAT_EQ(b->currentHealth, hit);
    EXPECT_FLOAT_EQ(line[0]->currentHealth, hit); // not struck twice
}

// The fall is at constant speed, not accelerating: after 10 frames of 0.02 s the drop has moved
// 0.2 times gravityForce, which is a signed y velocity.
TEST_F(ProjectileTest, WaterDropFallsAtItsSpeedAndIsFreshWhenReused) {
    Water& drop = Fire<Water>("Water", {0, 0, 0}, nullptr);
    EXPECT_TRUE(drop.copy);
    Frames(10);
    EXPECT_FLOAT_EQ(drop.rb->velocity.y, drop.gravityForce);
    EXPECT_NEAR(drop.GetTransform().Position().y, drop.gravityForce * 10 * FrameTime, 1e-3f);
    // Cleared by hand before the drop goes back, so the last check passes only if taking a drop
    // from the pool sets the flag again.
    drop.copy = false;
    drop.GetGameObject().SetActive(false);
    EXPECT_TRUE(Fire<Water>("Water", {0, 0, 0}, nullptr).copy);
}

TEST_F(ProjectileTest, GravitySimulatorFallsOntoItsGround) {
    GameObject& stone = scene->CreateGameObject("Stone");
    stone.GetTransform().SetPosition({1, 2, 0});
    auto& fall = stone.AddComponent<GravitySimulator>();
    fall.groundY = -1;
    Frames(1);
    // Speed is updated before position, so the first frame already moves the stone: 9.81 x 0.02
    // gives a speed of 0.1962, and 0.02 s of that a fall of about 0.0039.
    EXPECT_NEAR(stone.GetTransform().Position().y, 2 - 9.81f * FrameTime * FrameTime, 1e-5f);
    // The 3 units take about 0.8 s and this runs 2 s, so the stone has long landed. The exact
    // comparisons need it set onto groundY itself, with its speed cleared.
    Frames(100);
    EXPECT_EQ(stone.GetTransform().Position(), glm::vec3(1, -1, 0));
    EXPECT_EQ(fall.verticalVelocity, 0);
}

} // namespace
} // namespace zc::test
