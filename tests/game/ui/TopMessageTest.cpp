// The top bar's stamina recovery (per frame and for time away), its coin counter, and the
// grants of the two shops.
#include "game/ui/TopMessage.h"

#include <limits>

#include "game/system/ObjectPool.h"
#include "game/ui/EnergyShop.h"
#include "game/ui/Shop.h"
#include "tests/game/ui/MetaScene.h"

namespace zc::test {
namespace {

// Runs the launched game with stored progress and checks what the top bar makes of it. Stamina,
// coins and the time of the last stamina change are put into the preferences, Launch reads them,
// and frames or shop purchases then change the model that the bar displays. The stored values must
// be in place before Launch, and a test that launches more than once calls Restart in between. The
// time cases count from a present of 08:00:00 on 2026-12-22.
class TopMessageTest : public MetaScene {
protected:
    TopMessage& Bar() { return *dynamic_cast<TopMessage*>(Ui().Find("TopMessage")); }
    std::string Countdown() { return Bar().StaminaBarText_time.Get()->text; }
    /// A stored stamina and time of its last change, then the launch.
    void LaunchWith(int stamina, const std::string& lastChange) {
        prefs->Put("StaminaBar", stamina);
        prefs->Put("LastTimeKey", lastChange);
        Launch();
    }
};

TEST_F(TopMessageTest, Stamina29RegainsAPointWhenTheTimerReaches1200) {
    LaunchWith(29, Now);
    // Steps of 0.25 s are exact in binary, so the timer meets 1200 without rounding drift. After
    // one step 1.25 s remain and show as 00:02, because the countdown rounds up; after four more,
    // 0.25 s remain and show as 00:01.
    Bar().timer = 1198.5f;
    Frames(1, 0.25f);
    EXPECT_EQ(Countdown(), "00:02");
    Frames(4, 0.25f);
    EXPECT_EQ(Countdown(), "00:01");
    Frames(2, 0.25f);
    EXPECT_EQ(Game().StaminaBar.Value(), 30);
    EXPECT_EQ(Bar().StaminaBarText.Get()->text, "30");
    EXPECT_EQ(Countdown(), "20:00");
    Frames(10, 1.0f / 3);
    EXPECT_EQ(Game().StaminaBar.Value(), 30);
    EXPECT_EQ(Countdown(), "20:00"); // at the cap nothing counts
    // The label's visibility is refreshed only when the bar is shown again.
    EXPECT_TRUE(Bar().StaminaBarText_time.Get()->GetGameObject().ActiveSelf());
}

// One point takes 1200 s: 2500 s give two points and leave 100 s on the timer. Ten hours would
// give 30 points, but the cap of 30 holds and the timer is cleared. A stored time 3000 s ahead
// takes no points away and leaves -600.
TEST_F(TopMessageTest, OfflineRecoveryAtLaunch) {
    struct Case {
        const char* name;
        int stamina;
        const char* lastChange;
        int expected;
        float timer;
    } cases[] = {
        {"2500 s away", 10, "2026-12-22 07:18:20", 12, 100},
        {"10 hours away", 28, "2026-12-21 22:00:00", 30, 0},
        {"clock moved back", 10, "2026-12-22 08:50:00", 10, -600}, // the remainder keeps its sign
        {"full bar", 30, "2026-12-20 08:00:00", 30, 0},
        {"unreadable time", 10, "22/12/2026 07:00", 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        LaunchWith(c.stamina, c.lastChange);
        EXPECT_EQ(Game().StaminaBar.Value(), c.expected);
        EXPECT_FLOAT_EQ(Bar().timer, c.timer);
    }
}

TEST_F(TopMessageTest, CountdownAfterTimeAwayStartsFromTheCarriedRemainder) {
    // The label shows 1200 minus the timer: 1100 s is 18:20, and with a timer of -600 it is 1800
    // s, or 30:00.
    LaunchWith(10, "2026-12-22 07:18:20"); // 2500 s: two points and 100 s waited
    Frames(1, 0.01f);
    EXPECT_EQ(Countdown(), "18:20");
    Restart();
    LaunchWith(10, "2026-12-22 08:50:00"); // 3000 s in the future: 600 s more to wait
    Frames(1, 0.01f);
    EXPECT_EQ(Countdown(), "30:00");
}

TEST_F(TopMessageTest, UnreadableTimeIsReplacedByTheNextStaminaChange) {
    LaunchWith(10, "not a time");
    // Changing the stamina also stores the time of the change, which overwrites the text that
    // could not be parsed.
    Game().StaminaBar = 5;
    EXPECT_TRUE(Clock::Parse(Ctx().GetUtility<StorageUtility>().GetString("LastTimeKey")));
}

TEST_F(TopMessageTest, CoinLabelCountsToEveryNewValue) {
    prefs->Put("Coin", 200);
    Launch();
    Text& label = *Bar().GoldCoinText.Get();
    // The label starts at 0 and needs about half a second to reach the stored amount, so a test
    // has to run frames before reading it.
    EXPECT_EQ(label.text, "0");
    Frames(31);
    EXPECT_EQ(label.text, "200");
    Game().Coin = 100;
    // Six frames catch the label on its way down, which shows that a loss is counted through as
    // well as a gain.
    Frames(6);
    const int midway = std::stoi(label.text);
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 200);
    Frames(30);
    EXPECT_EQ(label.text, "100");
}

// The highest count there is shows as it is, on one line inside the label.
TEST_F(TopMessageTest, CoinLabelShowsTheLimitOnOneLine) {
    prefs->Put("Coin", std::numeric_limits<int>::max());
    Launch();
    Frames(31);
    Text& label = *Bar().GoldCoinText.Get();
    // A float would round this value to 2147483648, so the last digit shows that the count ends on
    // the exact integer.
    EXPECT_EQ(label.text, "2147483647");
    const glm::vec2 size = label.PreferredSize();
    EXPECT_LE(size.x, label.Rect()->LocalRect().Size().x + 0.5f);
    EXPECT_LT(size.y, 1.5f * label.fontSize); // one line
}

TEST_F(TopMessageTest, PlusButtonsOpenTheShops) {
    Launch();
    Click(Bar().addBtn_1);
    EXPECT_EQ(Stack().back(), "EnergyShop");
    Click(dynamic_cast<EnergyShop*>(Ui().Find("EnergyShop"))->CloseBtn);
    Click(Bar().addBtn_2);
    EXPECT_EQ(Stack().back(), "Shop");
}

TEST_F(TopMessageTest, EnergyShopGrants25ForAWatchedAd) {
    LaunchWith(28, Now);
    EnergyShop& shop = Open<EnergyShop>("EnergyShop", 0);
    Click(shop.IGA_StaminaBarBtn);
    // The click alone pays nothing; the grant comes with the completed video.
    EXPECT_EQ(Game().StaminaBar.Value(), 28);
    FinishAd();
    EXPECT_EQ(Game().StaminaBar.Value(), 53); // the shop may pass the cap
    EXPECT_EQ(Game().GetItem.Value(), "icon_Energy#25");
    EXPECT_EQ(Bar().StaminaBarText.Get()->text, "53");
    const float timer = Bar().timer;
    Frames(5);
    EXPECT_EQ(Bar().timer, timer); // recovery stays stopped above 30
}

TEST_F(TopMessageTest, ShopAdOffersGrantWhenWatchedAndNothingWhenNoAd) {
    Launch();
    Shop& shop = Open<Shop>("Shop", 0);
    Click(shop.IGA_CoinBtn);
    FinishAd();
    EXPECT_EQ(Game().Coin.Value(), 500);
    EXPECT_EQ(Game().GetItem.Value(), "icon_Coins#500");
    Click(shop.IGA_StaminaBarBtn);
    FinishAd();
    EXPECT_EQ(Game().StaminaBar.Value(), 55);
    EXPECT_EQ(Game().GetItem.Value(), "icon_Energy#25");

    // With no advertisement ready the same click and completion leave the 500 coins as they were.
    ads->rewardedReady = false;
    Click(shop.IGA_CoinBtn);
    FinishAd();
    EXPECT_EQ(Game().Coin.Value(), 500);
}

TEST_F(TopMessageTest, ExchangeNeedsAHundredCoins) {
    // The price is 100 coins for 5 stamina. The purchase may pass the cap of 30, and with 99 coins
    // nothing is taken, granted or announced.
    for (auto [coins, coinsAfter, staminaAfter] : {std::tuple{100, 0, 35}, {99, 99, 30}}) {
        SCOPED_TRACE(coins);
        Restart();
        prefs->Put("Coin", coins);
        Launch();
        Click(Open<Shop>("Shop", 0).Coin_StaminaBarBtn);
        EXPECT_EQ(Game().Coin.Value(), coinsAfter);
        EXPECT_EQ(Game().StaminaBar.Value(), staminaAfter);
        EXPECT_EQ(Game().GetItem.Value(), coins >= 100 ? "icon_Energy#5" : "");
    }
}

} // namespace
} // namespace zc::test
