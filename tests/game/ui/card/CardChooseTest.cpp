// The card panel on its real template: dealing with the battle stopped, tier rolls,
// choosing, get-all and replace through the scripted advertisements, and the Space key.
#include "game/ui/card/CardChoose.h"

#include <map>

#include "game/system/RewardBonusManager.h"
#include "tests/game/ui/OutcomeFixture.h"

namespace zc {
namespace {

/// The battle values a card can change.
struct Bonuses {
    // The order of these fields must match the braces in Of, which fills them by position.
    float hp, atk, crt, crtDamage, atkSpeed;
    int bullets;
    FightModel::WeaponType weapon;
    static Bonuses Of(const FightModel& f) {
        return {f.Hp, f.AddAtk, f.AddCrt, f.AddCrtDamage, f.AddAtkSpeed, f.BulletCount, f.TreasureWeapon};
    }
    /// How many of them differ.
    int Changed(const Bonuses& o) const {
        // Each comparison adds 0 or 1. Exact float comparison is right here, since a value no card
        // touched keeps the same bits.
        return (hp != o.hp) + (atk != o.atk) + (crt != o.crt) + (crtDamage != o.crtDamage) +
               (atkSpeed != o.atkSpeed) + (bullets != o.bullets) + (weapon != o.weapon);
    }
};

// Opens the card panel without a level and compares the fight model before and after a choice.
// Cards can be tapped once they have grown in, hence the 40 frames, about 0.67 s, before the first
// tap. Advertisement buttons take effect in two steps: the tap shows the video, and
// ReturnFromVideo brings back the focus that pays.
class CardChooseTest : public test::OutcomeFixture {
protected:
    CardChoose& Open() {
        CardChoose* panel = Push<CardChoose>("Card", 0);
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    std::array<CardItem*, 3> Cards(CardChoose& p) {
        return {p.card_1Btn.Get(), p.card_2Btn.Get(), p.card_3Btn.Get()};
    }
    // Top is asked first, so back is not called on an empty stack.
    bool IsOpen() { return Panels().Top() && Panels().StackNames().back() == "Card"; }
};

TEST_F(CardChooseTest, CardsGrowInOnRealTimeWhileTheBattleIsStopped) {
    CardChoose& panel = Open();
    EXPECT_EQ(Time::TimeScale(), 0);
    std::array<CardItem*, 3> cards = Cards(panel);
    for (CardItem* card : cards)
        EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().y, 0);
    // The cards grow one after another: at 0.45 s the first is full size and the second is not,
    // and at about 0.62 s all three are. The frames pass real time although the time scale is 0.
    RunFrames(27, 1.0f / 60); // 0.45 s
    EXPECT_FLOAT_EQ(cards[0]->GetTransform().LocalScale().y, 1);
    EXPECT_NE(cards[1]->GetTransform().LocalScale().y, 1);
    RunFrames(10, 1.0f / 60);
    for (CardItem* card : cards)
        EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().y, 1);
    for (CardItem* card : cards)
        EXPECT_FALSE(card->Content.Get()->text.empty());
}

TEST_F(CardChooseTest, ChoosingAppliesOneBonusAndRestartsTheBattle) {
    CardChoose& panel = Open();
    RunFrames(40);
    Bonuses before = Bonuses::Of(Fight());
    Tap(Cards(panel)[1]->GetGameObject());
    EXPECT_EQ(Bonuses::Of(Fight()).Changed(before), 1);
    EXPECT_EQ(PlayingEffects("BuffClick"), 1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(CardChooseTest, GetAllAfterAWatchedVideoAppliesAllThreeOncePerBattle) {
    CardChoose& panel = Open();
    RunFrames(40);
    Fight().Hp = 1; // each of the three bonuses then shows in its own value
    // Taken after Hp is set to 1, otherwise that assignment would count as a changed value.
    Bonuses before = Bonuses::Of(Fight());
    Tap(panel.getallBtn.Get()->GetGameObject());
    EXPECT_TRUE(IsOpen()) << "paid only when the game regains focus";
    ReturnFromVideo();
    EXPECT_EQ(Bonuses::Of(Fight()).Changed(before), 3);
    EXPECT_EQ(Fight().CheckAllCount.Value(), 0);
    EXPECT_EQ(PlayingEffects("BuffClick"), 0);
    EXPECT_FALSE(IsOpen());

    // The used-up CheckAllCount belongs to the battle, so opening the panel again does not bring
    // the button back.
    Open();
    EXPECT_FALSE(Shown(panel.getallBtn.Get()));
}

TEST_F(CardChooseTest, ReplacesCountDownAndHideTheButtonAfterThree) {
    CardChoose& panel = Open();
    RunFrames(40);
    for (int left : {2, 1, 0}) {
        Tap(panel.replaceBtn.Get()->GetGameObject());
        ReturnFromVideo();
        EXPECT_EQ(Fight().RefreshCount.Value(), left);
        EXPECT_TRUE(IsOpen());
        // Replacing deals new cards into the open panel, so the battle must stay stopped.
        EXPECT_EQ(Time::TimeScale(), 0);
        if (left > 0) {
            EXPECT_EQ(panel.replaceText.Get()->text, TextFormat("Refresh ({0} left)", {left}));
        }
        RunFrames(40);
    }
    EXPECT_FALSE(Shown(panel.replaceBtn.Get()));
}

TEST_F(CardChooseTest, FailedOrUnfinishedVideosChangeNothing) {
    CardChoose& panel = Open();
    RunFrames(40);
    std::string dealt =
        panel.card_1BtnAction.content + panel.card_2BtnAction.content + panel.card_3BtnAction.content;

    // A video closed early pays nothing and shows no notice, while a missing one brings up the
    // notice at the tap, with no change of focus.
    ads->videoStatus = false; // shown, closed early
    Tap(panel.getallBtn.Get()->GetGameObject());
    ReturnFromVideo();
    EXPECT_FALSE(NoticeShown());

    ads->rewardedReady = false;
    Tap(panel.getallBtn.Get()->GetGameObject());
    Tap(panel.replaceBtn.Get()->GetGameObject());
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Fight().CheckAllCount.Value(), 1);
    EXPECT_EQ(Fight().RefreshCount.Value(), 3);
    EXPECT_EQ(panel.card_1BtnAction.content + panel.card_2BtnAction.content + panel.card_3BtnAction.content,
              dealt);
    EXPECT_TRUE(IsOpen());
}

// Four presses take the count from 3 to -1. Each press is released again with a frame in between,
// so that the next one registers as a new key press.
TEST_F(CardChooseTest, SpaceReplacesWithoutAVideoOrALimit) {
    Open();
    for (int i = 0; i < 4; ++i) {
        Input::FeedKeyDown(Key::Space);
        RunFrames(1);
        Input::FeedKeyUp(Key::Space);
        RunFrames(1);
    }
    EXPECT_EQ(Fight().RefreshCount.Value(), -1);
    EXPECT_EQ(ads->Count("ShowRewardedAds"), 0);
}

TEST_F(CardChooseTest, TierChancesAndTheFourValueWeightChange) {
    CardChoose& panel = Open();
    panel.rasda = {80, 15, 5};
    const int draws = 30000;
    std::map<int, int> tiers;
    for (int i = 0; i < draws; ++i)
        ++tiers[panel.FakeRandom({10, 20, 30})];
    EXPECT_NEAR(tiers[0] / double(draws), 0.80, 0.01);
    EXPECT_NEAR(tiers[1] / double(draws), 0.15, 0.01);
    EXPECT_NEAR(tiers[2] / double(draws), 0.05, 0.01);

    // A call with four values rewrites the weights in the panel, and they stay that way for later
    // calls with three.
    panel.FakeRandom({5, 10, 15, 20});
    EXPECT_EQ(panel.rasda, (std::vector<int>{80, 15, 2, 2}));
    tiers.clear();
    for (int i = 0; i < draws; ++i)
        ++tiers[panel.FakeRandom({10, 20, 30})];
    // The weights now add up to 99. A draw of the fourth weight has no third-value counterpart and
    // counts as tier 1, so tier 1 gets 15 + 2 = 17 parts and tier 2 gets 2.
    EXPECT_NEAR(tiers[1] / double(draws), 17.0 / 99, 0.01) << "the fourth weight falls back to tier 1";
    EXPECT_NEAR(tiers[2] / double(draws), 2.0 / 99, 0.005);
    EXPECT_EQ(panel.rasda.size(), 4u);
}

TEST_F(CardChooseTest, OptionsShowTheRolledValueAndWeaponsTheLegendaryCard) {
    CardChoose& panel = Open();
    std::vector<RewardBonusData> table =
        Context::Interface().GetSystem<RewardBonusManager>().RewardBonusDatas();
    // A weapon card takes its text straight from the table and has its own background, whereas a
    // value card gets both from the rolled tier.
    WeaponOption weapon = panel.RandomUpgradeWeapon(table[6]);
    EXPECT_EQ(weapon.Bg, "buff_bg3");
    EXPECT_EQ(weapon.content, table[6].Content);
    EXPECT_EQ(weapon.Icon, "UISprite/icon/weapons/w-3");

    panel.rasda = {0, 0, 1}; // always the rarest of three
    WeaponOption crit = panel.RandomUpgradeWeapon(table[2]);
    EXPECT_EQ(crit.Bg, "buff_bg2");
    EXPECT_EQ(crit.content, "Crit chance +30%");
    float before = Fight().AddCrt;
    // The option carries its effect as a callable, and calling it must add the same 30 that the
    // card text promises.
    crit.action();
    EXPECT_FLOAT_EQ(Fight().AddCrt.Value(), before + 30);

    Cards(panel)[0]->Init(crit);
    EXPECT_EQ(Cards(panel)[0]->Bg.Get()->SpritePath(), "UISprite/buff_bg2");
    EXPECT_EQ(Cards(panel)[0]->TypeName.Get()->text, "ATK");
}

} // namespace
} // namespace zc
