// The reward popup on its real template: drawing reward texts, the double button and
// its doubling, and reward texts that no writer produces.
#include "game/ui/reward/Reward.h"

#include "game/ui/reward/RewardText.h"
#include "tests/game/ui/OutcomeFixture.h"

namespace zc {
namespace {

// Open stores the text in GetItem before the push, so the popup has it when it is first shown.
// Several tests keep their first reference across a second Open, which holds only while the same
// panel object is shown again.
class RewardTest : public test::OutcomeFixture {
protected:
    Reward& Open(const std::string& text) {
        Game().GetItem = text;
        Reward* panel = Push<Reward>("Reward", 0);
        EXPECT_NE(panel, nullptr);
        Settle();
        return *panel;
    }
    static std::string Amount(Reward& p) { return p.item_CountText.Get()->text; }
    static std::string Icon(Reward& p) { return p.item_Image.Get()->SpritePath(); }
};

TEST(RewardText, Fields) {
    auto coins = RewardText::Parse("icon_Coins#150#1");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->icon, "icon_Coins");
    EXPECT_EQ(coins->amount, 150);
    EXPECT_TRUE(coins->doubled);
    EXPECT_FALSE(RewardText::Parse("icon_Energy#25")->doubled);
    // A text without a second field does not parse at all, while a bad second field still parses
    // but leaves the amount unset: 12x is not read as 12.
    EXPECT_FALSE(RewardText::Parse("icon_Coins"));
    EXPECT_FALSE(RewardText::Parse("icon_Coins#12x")->amount);
    EXPECT_FALSE(RewardText::Parse("icon_Coins##1")->amount);
    // Empty fields are kept, the one after a trailing separator included, so an empty amount
    // cannot shift the doubled flag into its place.
    EXPECT_EQ(SplitFields("a##b#"), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST_F(RewardTest, StaminaShowsItsIconAndNoDoubleButton) {
    Reward& popup = Open("icon_Energy#25");
    EXPECT_EQ(Icon(popup), "UISprite/icon_Energy");
    EXPECT_EQ(Amount(popup), "+25");
    EXPECT_FALSE(Shown(popup.DoubleBtn.Get()));
    EXPECT_EQ(PlayingEffects("Reward"), 1);
}

TEST_F(RewardTest, DoublingABattleRewardAddsTwiceTheAmountInCoins) {
    Game().Coin = 150; // the battle's grant
    Reward& popup = Open("icon_Coins#150#1");
    EXPECT_TRUE(Shown(popup.DoubleBtn.Get()));
    Tap(popup.DoubleBtn.Get()->GetGameObject());
    ReturnFromVideo();
    // The 150 already granted stays and the video adds 2 x 150, giving 450; opening the popup adds
    // nothing itself.
    EXPECT_EQ(Game().Coin.Value(), 450);
    EXPECT_TRUE(Panels().StackNames().empty());
}

TEST_F(RewardTest, ZeroDoublesToZeroAndClosingGrantsNothing) {
    Reward& popup = Open("icon_Coins#0#1");
    EXPECT_EQ(Amount(popup), "+0");
    // Calls the video's outcome directly, without the button: twice 0 is 0, and a zero amount
    // still shows as +0, unlike an unreadable one.
    popup.Double(true, "Reward");
    EXPECT_EQ(Game().Coin.Value(), 0);

    Open("icon_Coins#70");
    Tap(popup.CloseBtn.Get()->GetGameObject());
    EXPECT_EQ(Game().Coin.Value(), 0);
    EXPECT_TRUE(Panels().StackNames().empty());
}

TEST_F(RewardTest, AFailedVideoShowsTheNoticeAndStaysOpen) {
    // With no rewarded video ready, the tap alone reaches the failure path, so ReturnFromVideo is
    // not needed.
    ads->rewardedReady = false;
    Reward& popup = Open("icon_Coins#40#1");
    Tap(popup.DoubleBtn.Get()->GetGameObject());
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Game().Coin.Value(), 0);
    EXPECT_EQ(Panels().StackNames(), std::vector<std::string>{"Reward"});
}

TEST_F(RewardTest, TheSameRewardTwiceShowsTheSameContent) {
    Reward& popup = Open("icon_Coins#300");
    Panels().PopMe();
    // The text equals the one already stored, so the content must come back without GetItem having
    // changed.
    Open("icon_Coins#300");
    EXPECT_EQ(Amount(popup), "+300");
    EXPECT_EQ(Icon(popup), "UISprite/icon_Coins");
}

TEST_F(RewardTest, BrokenRewardTextsShowNoAmountAndGrantNothing) {
    Reward& popup = Open("icon_Coins#80#1");
    for (const char* broken : {"icon_Coins", "", "icon_Coins#lots#1", "icon_Coins##1"}) {
        // Assigning GetItem while the popup is open must refresh it: the amount is read straight
        // after, with no frame run between.
        Game().GetItem = broken;
        EXPECT_EQ(Amount(popup), "") << broken;
        EXPECT_FALSE(Shown(popup.DoubleBtn.Get())) << broken;
        // The button is hidden here, so the outcome is called directly to prove that an unset
        // amount grants nothing even then.
        popup.Double(true, "Reward");
        EXPECT_EQ(Game().Coin.Value(), 0) << broken;
        // Shows a valid reward again, so the next broken text has an amount and a button to clear.
        Open("icon_Coins#80#1");
    }
}

} // namespace
} // namespace zc
