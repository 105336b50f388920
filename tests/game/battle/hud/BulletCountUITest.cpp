// The battle HUD on a real level: the hero's hit and heal reactions, revive or defeat,
// the shield timer, the random weapon and the weapon flights to their slots.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/BuffUIShow.h"
#include "game/battle/hud/BulletCountUI.h"
#include "tests/game/battle/HeroSideFixture.h"

namespace zc::test {

// The tests start a level, write to the battle model behind Fight() and watch the hero's
// animation, the shield, the weapon icons and the pushed panels. Many checks follow a write with
// no frame between, so the HUD has to react within the write itself. Frames are run where an
// animation, a timer or a flight must play out. Starting a level resets the battle values, so a
// test sets its own after StartHud, except where the reset itself is under test.
class BulletCountUITest : public HeroSideFixture {
protected:
    BulletCountUI& StartHud(int levelIndex = 1) {
        LoadLevel(levelIndex);
        Frames(1);
        return In<BulletCountUI>("Player");
    }
    std::string HeroAnimation() {
        // Track 0 may have nothing playing, so the entry is tested before its name is read.
        auto current = In<SkeletonAnimation>("Player/Hero/Rig").State().GetCurrent(0);
        return current ? current->Name() : "";
    }
    bool WeaponActive(int kind) { return Object(WeaponPaths[kind]).ActiveSelf(); }

    // Indexed by weapon kind from 0, while the object names count from 1: kind 2 is Weapon3.
    static constexpr const char* WeaponPaths[] = {
        "Player/Hero/Weapons/Weapon1", "Player/Hero/Weapons/Weapon2", "Player/Hero/Weapons/Weapon3",
        "Player/Hero/Weapons/Weapon4"};
};

TEST_F(BulletCountUITest, CreationResetsTheBattleAndShowsItsValues) {
    // These leftovers must not survive the load. A PAGEUP still at 3 would show the shield that is
    // expected to be hidden below.
    Fight().BulletCount = 77;
    Fight().PAGEUP = 3;
    BulletCountUI& hud = StartHud();
    EXPECT_EQ(Fight().BulletCount.Value(), 0);
    EXPECT_EQ(Fight().Hp.Value(), Player().Hp());
    EXPECT_FALSE(hud.ShieldObj.Get()->ActiveSelf());
    EXPECT_EQ(HeroAnimation(), "player1");
    ASSERT_EQ(hud.posPoint.size(), 4u);
    EXPECT_EQ(hud.posPoint[1], Object(WeaponPaths[1]).GetTransform().Position());
    Fight().BulletCount = 12;
    EXPECT_EQ(hud.bulletCount.Get()->text, "12");
}

TEST_F(BulletCountUITest, RandomWeaponIsNeverTheRifle) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        Random::Seed(seed);
        BulletCountUI& hud = StartHud();
        int kind = int(Fight().RandomWeapon.Value());
        EXPECT_GE(kind, 1);
        EXPECT_LE(kind, 3);
        Transform& icon = hud.weaponObj_Unlock.Get()->GetTransform();
        // The icon holds one child per kind in the same order, and just the child of the drawn
        // kind may be visible.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(icon.GetChild(i)->GetGameObject().ActiveSelf(), i == kind);
        // The old level has to be gone before the next seed loads another, or lookups by path
        // could meet two levels.
        Destroy(level);
        Frames(1);
    }
}

TEST_F(BulletCountUITest, HitPlaysTheHitAnimationThenIdleAgain) {
    StartHud();
    Fight().Hp = Fight().Hp.Value() - 10;
    EXPECT_EQ(HeroAnimation(), "player1hit");
    Frames(30); // the hit lasts 0.5 s
    EXPECT_EQ(HeroAnimation(), "player1");
}

TEST_F(BulletCountUITest, HealFiresTheHealEffect) {
    StartHud();
    Fight().Hp = Fight().Hp.Value() - 10;
    // Lets the 0.5 s hit run out in 0.6 s, so the final idle check is not disturbed by the earlier
    // damage.
    Frames(30);
    Fight().Hp = Fight().Hp.Value() + 5;
    Frames(1);
    EXPECT_EQ(In<Animator>("Player/Hero/Heal").CurrentState(), "play");
    EXPECT_EQ(HeroAnimation(), "player1");
}

TEST_F(BulletCountUITest, WithTheShieldUpNeitherReactionPlays) {
    StartHud();
    Fight().PAGEUP = 5;
    Fight().Hp = Fight().Hp.Value() - 10;
    Frames(1);
    EXPECT_EQ(HeroAnimation(), "player1");
    Fight().Hp = Fight().Hp.Value() + 10;
    Frames(1);
    EXPECT_EQ(In<Animator>("Player/Hero/Heal").CurrentState(), "idle");
}

TEST_F(BulletCountUITest, ShieldLastsItsSecondsOnScaledTime) {
    BulletCountUI& hud = StartHud();
    Fight().PAGEUP = 5;
    EXPECT_TRUE(hud.ShieldObj.Get()->ActiveSelf());
    // Frames are 0.02 s, so 100 + 145 scaled frames make 4.9 s with the shield still up, and ten
    // more make 5.1 s, past its five seconds. The 500 frames at time scale 0 must not count.
    Frames(100);
    Fight().PAGEUP = 5; // unchanged: no second timer
    Time::SetTimeScale(0);
    Frames(500);
    Time::SetTimeScale(1);
    Frames(145);
    EXPECT_TRUE(hud.ShieldObj.Get()->ActiveSelf());
    Frames(10);
    EXPECT_EQ(Fight().PAGEUP.Value(), 0);
    EXPECT_FALSE(hud.ShieldObj.Get()->ActiveSelf());
}

TEST_F(BulletCountUITest, DeathOpensTheReviveOfferWhileRevivesAreLeft) {
    StartHud();
    Fight().Hp = 0;
    EXPECT_TRUE(Pushed("Resurgence"));
    EXPECT_FALSE(Pushed("Defeat"));
    Frames(1);
    EXPECT_FALSE(level->IsDestroyed());
}

TEST_F(BulletCountUITest, DeathWithoutRevivesEndsTheBattle) {
    StartHud();
    Fight().ReviveCount = 0;
    // The raw level pointer must not be used once the level is destroyed; the reference reads as
    // null instead.
    GameObjectRef lvl = level->Ref();
    // A blow that overshoots below zero has to count as death just as an exact 0 does.
    Fight().Hp = -5;
    EXPECT_FALSE(Pushed("Resurgence"));
    EXPECT_TRUE(Pushed("Defeat"));
    Frames(1);
    EXPECT_EQ(lvl.Get(), nullptr);
}

TEST_F(BulletCountUITest, FlightsCountUpFromSlotOneWhateverTheyBring) {
    BulletCountUI& hud = StartHud();
    Frames(1);
    hud.UnlockWeapon();
    EXPECT_EQ(Fight().unlockWeaponCount.Value(), 2);
    // 101 frames are 2.02 s, just past the end of the unlock flight. The treasure flights below
    // are given 51 frames, or 1.02 s.
    Frames(101);
    GameObject& unlockIcon = *hud.weaponObj_Unlock.Get();
    EXPECT_FALSE(unlockIcon.ActiveSelf());
    EXPECT_NEAR(glm::distance(unlockIcon.GetTransform().Position(), hud.posPoint[1]), 0, 1e-3f);
    EXPECT_TRUE(WeaponActive(int(Fight().RandomWeapon.Value())));

    GameObject& treasureIcon = *hud.weaponObj_Treasure.Get();
    for (int slot : {2, 3}) {
        // The same weapon is brought both times, so only the counter can move the landing place
        // from slot 2 to slot 3.
        Fight().TreasureWeapon = FightModel::WeaponType::Weapon_1;
        hud.TreasureWeapon();
        EXPECT_EQ(Fight().unlockWeaponCount.Value(), slot + 1);
        Frames(51);
        EXPECT_NEAR(glm::distance(treasureIcon.GetTransform().Position(), hud.posPoint[slot]), 0, 1e-3f)
            << slot;
        EXPECT_FALSE(treasureIcon.ActiveSelf());
    }
}

TEST_F(BulletCountUITest, TwoWeaponCardsAtOnceBringBothWeapons) {
    BulletCountUI& hud = StartHud();
    int random = int(Fight().RandomWeapon.Value());
    // Picks two different kinds that are neither 0 nor the random one: random 1 gives 2 and 3,
    // random 2 gives 1 and 3, random 3 gives 1 and 2.
    int first = random == 1 ? 2 : 1, second = random == 3 ? 2 : 3;
    Fight().TreasureWeapon = FightModel::WeaponType(first);
    hud.TreasureWeapon();
    // Overwrites the model's value while the first flight is still under way, so each flight must
    // remember the kind it started with.
    Fight().TreasureWeapon = FightModel::WeaponType(second);
    hud.TreasureWeapon();
    Frames(55);
    EXPECT_TRUE(WeaponActive(first));
    EXPECT_TRUE(WeaponActive(second));
    EXPECT_EQ(Fight().unlockWeaponCount.Value(), 3);
}

TEST_F(BulletCountUITest, AFlightBeyondTheLastSlotIsIgnored) {
    BulletCountUI& hud = StartHud();
    // posPoint has four entries, 0 to 3, so 4 is the first slot with no place to fly to.
    Fight().unlockWeaponCount = 4;
    hud.UnlockWeapon();
    hud.TreasureWeapon();
    Frames(110);
    EXPECT_EQ(Fight().unlockWeaponCount.Value(), 4);
    int logged = 0;
    for (const std::string& line : logLines)
        logged += line.find("weapon slot 4 ignored") != std::string::npos;
    // One line from each of the two calls, which shows that both kinds of flight check the slot.
    EXPECT_EQ(logged, 2);
}

TEST_F(BulletCountUITest, BonusSummaryShowsAllFourValues) {
    StartHud();
    Text& label = In<Text>("Player/HUD/Column/Buffs");
    EXPECT_EQ(label.text, "Attack speed +0%\nAttack +0%\nCrit chance +0%\nCrit damage +0%");
    Fight().AddAtk = 20;
    Fight().AddCrtDamage = 12.5f;
    // Whole numbers are written without decimals and 12.5 keeps its one; the label follows the
    // write without a frame.
    EXPECT_EQ(label.text, "Attack speed +0%\nAttack +20%\nCrit chance +0%\nCrit damage +12.5%");
}

} // namespace zc::test
