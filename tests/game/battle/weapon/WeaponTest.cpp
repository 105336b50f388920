// The hero's weapons on a real level: cool-downs, ammunition, and targets drawn among
// living segments only.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "game/battle/PlayerController.h"
#include "game/battle/weapon/BaseWeapon.h"
#include "tests/game/battle/HeroSideFixture.h"

namespace zc::test {

// Arm strips a level down to chosen weapons facing a standing target, and the tests then run
// frames and read the weapons' targets, animations and the ammunition left. Nothing refills the
// ammunition, so every unit that disappears is a shot, which is how ShotsOver counts. Arm has to
// come before any use of Weapon, since it loads the level the lookup searches.
class WeaponTest : public HeroSideFixture {
protected:
    /// Level 1 without its chain and without the hero's stream (so no ammunition comes in), only the
    /// given weapon kinds switched on, and one standing target.
    void Arm(std::initializer_list<int> kinds) {
        LoadLevel(1);
        level->GetComponent<SplineBlockController>()->SetEnabled(false);
        In<PlayerController>("Player/Hero").SetEnabled(false);
        // All four go off first, so the armed set does not depend on which weapons the template
        // has switched on.
        for (int kind = 0; kind < 4; ++kind)
            Weapon(kind).GetGameObject().SetActive(false);
        for (int kind : kinds)
            Weapon(kind).GetGameObject().SetActive(true);
        // The huge health keeps the target alive through long firing runs, so the weapons do not
        // run out of something to aim at.
        StandingBody({0, 10, 0}, 1e9f);
        Frames(1);
    }
    BaseWeapon& Weapon(int kind) {
        static const char* paths[] = {"Player/Hero/Weapons/Weapon1", "Player/Hero/Weapons/Weapon2",
                                      "Player/Hero/Weapons/Weapon3", "Player/Hero/Weapons/Weapon4"};
        // The lookup has to find inactive objects too, because Arm switches weapons back on
        // through it.
        return In<BaseWeapon>(paths[kind]);
    }
    /// Shots fired over `frames` frames of `frameTime` with plenty of ammunition.
    int ShotsOver(int frames, float frameTime) {
        Fight().BulletCount = 100000;
        for (int i = 0; i < frames; ++i)
            scene->Frame(frameTime);
        return 100000 - Fight().BulletCount.Value();
    }
};

TEST_F(WeaponTest, CoolDownsOfTheFourKinds) {
    struct Case {
        int kind;
        float cd;
        const char* projectile;
    } cases[] = {
        {0, 0.2f, "Bullet"}, {1, 1.0f, "RocketShell"}, {2, 0.1f, "AdvancedBullet"}, {3, 0.5f, "Laser"}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(BaseWeapon::CoolDown(FightModel::WeaponType(c.kind)), c.cd);
        EXPECT_STREQ(BaseWeapon::ProjectileName(FightModel::WeaponType(c.kind)), c.projectile);
    }
}

TEST_F(WeaponTest, FiresAtMostOnceAPerCoolDown) {
    struct Case {
        int kind;
        // The run is 200 frames of 0.02 s, or 4 s: a cool-down of 0.1 s allows 40 shots and one of
        // 1 s allows 4.
        int maxPerFourSeconds;
    } cases[] = {{2, 40}, {1, 4}};
    for (const Case& c : cases) {
        Arm({c.kind});
        int shots = ShotsOver(200, 0.02f);
        EXPECT_LE(shots, c.maxPerFourSeconds) << c.kind;
        // Multiplying before the integer division matters: 4 * 8 / 10 gives 3, whereas 8 / 10
        // alone would be 0. The slack leaves time to aim and start.
        EXPECT_GE(shots, c.maxPerFourSeconds * 8 / 10) << c.kind;
        Destroy(level);
        Frames(1);
    }
}

TEST_F(WeaponTest, AFrameLongerThanTheCoolDownStillFiresOnce) {
    Arm({2});
    // Each frame spans three cool-downs of 0.1 s, yet ten frames may give at most ten shots, as
    // missed shots are not made up.
    int shots = ShotsOver(10, 0.3f);
    EXPECT_LE(shots, 10);
    EXPECT_GE(shots, 8);
}

TEST_F(WeaponTest, SpendsOneUnitAShotAndStopsAtZero) {
    Arm({0, 2});
    // Two weapons draw on the same three units, so the count must stop at 0 even when both are
    // ready to fire.
    Fight().BulletCount = 3;
    Frames(100);
    EXPECT_EQ(Fight().BulletCount.Value(), 0);
    for (int kind : {0, 2}) {
        auto current = Weapon(kind).animator.Get()->State().GetCurrent(0);
        ASSERT_TRUE(current);
        EXPECT_EQ(current->Name(), "idle");
    }
}

TEST_F(WeaponTest, DoesNotFireWithoutAmmunition) {
    // Arm leaves the ammunition at the 0 set by the level load, so no weapon may leave idle.
    Arm({0, 1, 2, 3});
    Frames(100);
    EXPECT_EQ(Fight().BulletCount.Value(), 0);
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(Weapon(kind).animator.Get()->State().GetCurrent(0)->Name(), "idle");
}

TEST_F(WeaponTest, TargetsOnlyLivingSegments) {
    Arm({0, 1, 2, 3});
    Body& dead = StandingBody({-5, 12, 0}, 1);
    dead.TakeDamage(100);
    ASSERT_TRUE(dead.IsDead());
    StandingBody({5, 12, 0}, 1e9f);
    Fight().BulletCount = 100000;
    // Checked after every frame, because a dead target held only briefly would not show at the
    // end.
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1);
        for (int kind = 0; kind < 4; ++kind)
            EXPECT_NE(Weapon(kind).target.Get(), &dead.GetGameObject());
    }
    for (int kind = 0; kind < 4; ++kind) {
        GameObject* target = Weapon(kind).target.Get();
        // A weapon without a target would pass the loop above, so this proves that each one did
        // choose.
        ASSERT_NE(target, nullptr);
        EXPECT_FALSE(target->GetComponent<Body>()->IsDead());
    }
}

TEST_F(WeaponTest, TurnsTowardItsTarget) {
    Arm({0});
    BaseWeapon& rifle = Weapon(0);
    Frames(150);
    Transform& t = rifle.GetGameObject().GetTransform();
    glm::vec3 to = rifle.target.Get()->GetTransform().Position() - t.Position();
    glm::vec3 facing = t.Rotation() * glm::vec3(1, 0, 0);
    // The weapon's front is its local +x axis, compared in the xy plane only. A dot product above
    // 0.999 means within about 2.6 degrees.
    EXPECT_GT(glm::dot(glm::normalize(glm::vec2(facing)), glm::normalize(glm::vec2(to))), 0.999f);
}

} // namespace zc::test
