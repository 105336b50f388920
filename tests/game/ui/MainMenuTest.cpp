// Main menu and the in-battle settings: level entry against the stamina fee, restart, quit,
// the settings box with the time scale, and the volume switches.
#include "game/ui/MainMenu.h"

#include "engine/platform/LateAssets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/GamingSetting.h"
#include "tests/game/ui/MetaScene.h"

namespace zc::test {
namespace {

// The tests press the real buttons of the menu and the battle settings, then compare the panel
// stack, the stamina, the level object and the recorded ad events. Entering or restarting a level
// costs 5 stamina, and the starting amounts are chosen around that fee. Menu and Battle look
// panels up by name and dereference the result unchecked, so Launch, or for Battle a level entry,
// has to come first. Levels are held through GameObjectRef, which reads null once the object is
// destroyed.
class MainMenuTest : public MetaScene {
protected:
    MainMenu& Menu() { return *dynamic_cast<MainMenu*>(Ui().Find("MainMenu")); }
    GamingSetting& Battle() { return *dynamic_cast<GamingSetting*>(Ui().Find("GamingSetting")); }
    // Stores the stamina, launches and presses start. It does not check that a level was entered:
    // with 4 stamina the press ends in the energy shop, and with late art on the loading card.
    void Enter(int stamina) {
        prefs->Put("StaminaBar", stamina);
        Launch();
        Click(Menu().StartGameBtn);
    }
    std::vector<ScriptedAdProvider::Event> LevelEvents() {
        std::vector<ScriptedAdProvider::Event> out;
        // The provider records other calls too, such as ShowAds, so only the events named Level
        // are kept.
        for (const auto& e : ads->events) {
            if (e.name == "Level") out.push_back(e);
        }
        return out;
    }
};

TEST_F(MainMenuTest, LabelShowsTheNextLevelFromOne) {
    prefs->Put("PassLevel", 2);
    Launch();
    EXPECT_EQ(Menu().LevelNameText.Get()->text, "Level 3");
    // The label follows the model at once, without a frame in between.
    Game().PassLevel = 4;
    EXPECT_EQ(Menu().LevelNameText.Get()->text, "Level 5");
}

TEST_F(MainMenuTest, FiveStaminaEntersTheLevelAndLeavesNone) {
    prefs->Put("PassLevel", 0);
    Enter(5);
    // Exactly the fee is enough: 5 - 5 leaves 0.
    EXPECT_EQ(Game().StaminaBar.Value(), 0);
    EXPECT_EQ(Stack(), Strings{"GamingSetting"});
    EXPECT_EQ(LevelEvents(), (std::vector<ScriptedAdProvider::Event>{{"Level", "Enter", "0"}}));
    GameObject* level = Fight().LevelGameObject.Value().Get();
    ASSERT_NE(level, nullptr);
    // The menu has left the stack by now, but the lookup by name still finds it.
    EXPECT_EQ(Menu().nowInt, 0);
}

// The web build's battle art arrives after the menu: a start before it waits on the loading card,
// which can be left; the battle starts, fee and all, when the art is there.
TEST_F(MainMenuTest, AStartBeforeTheBattleArtArrivedWaitsOnTheLoadingCard) {
    // LateAssets is global state that the fixture does not reset. The destructor does it even when
    // an ASSERT leaves the test early.
    struct Restore {
        ~Restore() { LateAssets::Reset(); }
    } restore;
    // Must precede Enter, so that the press on start already finds the art outstanding.
    LateAssets::Expect();
    prefs->Put("PassLevel", 0);
    Enter(10);
    ASSERT_NE(scene->Find("BattleLoadingCard/BackBtn"), nullptr);
    EXPECT_EQ(Game().StaminaBar.Value(), 10) << "nothing is spent while waiting";
    EXPECT_EQ(Fight().LevelGameObject.Value().Get(), nullptr);
    scene->Find("BattleLoadingCard/BackBtn")->GetComponent<Button>()->Click();
    // The card is gone after the next frame, so one is run before looking for it.
    Frames(1);
    EXPECT_EQ(scene->Find("BattleLoadingCard"), nullptr);
    EXPECT_FALSE(LateAssets::Waiting()) << "going back gives the battle up";

    Click(Menu().StartGameBtn);
    LateAssets::SetProgress(0.5f);
    Frames(1);
    EXPECT_EQ(scene->Find("BattleLoadingCard/Card/Percent")->GetComponent<Text>()->text, "50 %");
    LateAssets::Arrive();
    Frames(1);
    EXPECT_EQ(scene->Find("BattleLoadingCard"), nullptr);
    // Two presses on start but one fee: 10 - 5. The abandoned start cost nothing.
    EXPECT_EQ(Game().StaminaBar.Value(), 5);
    EXPECT_EQ(Stack(), Strings{"GamingSetting"});
    EXPECT_NE(Fight().LevelGameObject.Value().Get(), nullptr);
}

TEST_F(MainMenuTest, FourStaminaOpensTheEnergyShopAndSpendsNothing) {
    Enter(4);
    EXPECT_EQ(Game().StaminaBar.Value(), 4);
    // The shop opens on top of the menu, which stays on the stack.
    EXPECT_EQ(Stack(), (Strings{"TopMessage", "MainMenu", "EnergyShop"}));
    EXPECT_TRUE(LevelEvents().empty());
    EXPECT_EQ(Fight().LevelGameObject.Value().Get(), nullptr);
}

TEST_F(MainMenuTest, CheckinButtonShowsItsRedPointUntilSigned) {
    Launch();
    Transform* dot = Menu().CheckinBtn.Get()->GetTransform().Find("RedPoint");
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->GetGameObject().ActiveSelf());
    // Setting the flag alone hides the dot; no sign-in and no frame is needed.
    Game().HasSignedToday = true;
    EXPECT_FALSE(dot->GetGameObject().ActiveSelf());
}

TEST_F(MainMenuTest, DefeatTipFollowsTheDefeatAndTheHeroButtonHidesIt) {
    Launch();
    GameObject* tip = Menu().defeatTip.Get();
    EXPECT_FALSE(tip->ActiveSelf());
    Fight().DefeatBol = true;
    EXPECT_TRUE(tip->ActiveSelf());
    Click(Menu().CharactersBtn);
    EXPECT_FALSE(tip->ActiveSelf());
    EXPECT_EQ(Stack().back(), "Characters");
}

TEST_F(MainMenuTest, SettingsBoxStopsBattleTimeUntilItHasShrunk) {
    Enter(10);
    GamingSetting& battle = Battle();
    // Counted after the level entry, so that the comparison sees only what opening the box adds.
    const int interstitials = ads->Count("ShowAds");
    Click(battle.OpenBtn);
    EXPECT_EQ(ads->Count("ShowAds"), interstitials + 1);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(battle.DoAniOBj.Get()->ActiveSelf());
    EXPECT_TRUE(battle.Mask.Get()->ActiveSelf());
    // 15 frames are 0.25 s. With the time scale at 0, an animation on scaled time would never
    // reach full size.
    Frames(15); // the opening animation plays on real time
    EXPECT_FLOAT_EQ(battle.DoAniOBj.Get()->GetTransform().LocalScale().x, 1);

    Click(battle.CloseBtn);
    Frames(3); // 0.05 s: still shrinking
    EXPECT_EQ(Time::TimeScale(), 0);
    // Seven frames since the click, about 0.117 s: the box has shrunk, and only then does time run
    // again.
    Frames(4);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(battle.DoAniOBj.Get()->ActiveSelf());
    EXPECT_FALSE(battle.Mask.Get()->ActiveSelf());
}

TEST_F(MainMenuTest, QuitWithTheBoxOpenResumesTimeAndReturnsHome) {
    Enter(10);
    GameObjectRef level = Fight().LevelGameObject.Value();
    Click(Battle().OpenBtn);
    Click(Battle().Quit);
    // Unlike the close button, quitting resumes time at once, with no wait for the shrinking.
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Stack(), (Strings{"TopMessage", "MainMenu"}));
    // Quitting gives no fee back: 10 - 5 stays 5.
    EXPECT_EQ(Game().StaminaBar.Value(), 5);
    // The level object is checked after a frame, which lets its destruction take effect.
    Frames(1);
    EXPECT_EQ(level.Get(), nullptr);
}

TEST_F(MainMenuTest, RestartSpendsTheFeeAndRebuildsTheLevel) {
    Enter(10);
    GameObjectRef first = Fight().LevelGameObject.Value();
    Click(Battle().OpenBtn);
    // Taken after the box was opened, since opening shows an interstitial of its own.
    const int interstitials = ads->Count("ShowAds");
    Click(Battle().Restart);
    // The fee is paid twice, at entry and at restart: 10 - 5 - 5.
    EXPECT_EQ(Game().StaminaBar.Value(), 0);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Stack(), Strings{"GamingSetting"});
    EXPECT_EQ(ads->Count("ShowAds"), interstitials + 1);
    // The one event is from the first entry.
    EXPECT_EQ(LevelEvents().size(), 1u); // a restart sends no level event
    Frames(1);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_NE(Fight().LevelGameObject.Value().Get(), nullptr);
}

TEST_F(MainMenuTest, RestartWithoutStaminaReturnsHomeAndOpensTheEnergyShop) {
    Enter(7);
    GameObjectRef level = Fight().LevelGameObject.Value();
    Click(Battle().OpenBtn);
    Click(Battle().Restart);
    // Entry leaves 7 - 5 = 2, too little for another fee, so the restart spends nothing and the
    // running level is given up.
    EXPECT_EQ(Game().StaminaBar.Value(), 2);
    EXPECT_EQ(Stack(), (Strings{"TopMessage", "MainMenu", "EnergyShop"}));
    Frames(1);
    EXPECT_EQ(level.Get(), nullptr);
}

TEST_F(MainMenuTest, VolumeSwitchesShowOnOnlyAtFullVolume) {
    Enter(10);
    GamingSetting& battle = Battle();
    EXPECT_TRUE(battle.BgmTog.Get()->IsOn());
    EXPECT_TRUE(battle.SeTog.Get()->IsOn());
    battle.SeTog.Get()->SetIsOn(false);
    EXPECT_EQ(Sound().GetSEVolume(), 0);
    Click(battle.Quit);
    // The second entry uses up the remaining 5 stamina; starting with less than 10 would open the
    // shop here.
    Click(Menu().StartGameBtn);
    // The same panel object is shown again, and its switch still reflects the effects volume of 0,
    // while the music switch is unaffected.
    EXPECT_FALSE(battle.SeTog.Get()->IsOn());
    EXPECT_TRUE(battle.BgmTog.Get()->IsOn());
}

} // namespace
} // namespace zc::test
