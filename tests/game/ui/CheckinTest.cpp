// The daily check-in over simulated days: the row, the cycle of nine, plain and doubled
// sign-ins, the reset after nine and a damaged stored count.
#include "game/ui/Checkin.h"

#include "tests/game/ui/MetaScene.h"

namespace zc::test {
namespace {

// Each test seeds the store and the clock, launches the real panels and reads the outcome from the
// game model and the check-in panel. The stored count picks the entry that the next sign-in pays,
// so a test that starts from count 3 looks at reward[3]. OpenOn works on the current store, while
// Relaunch carries that store into a new scene and context. Panels belong to one launch, so
// references taken before a relaunch must not be used after it.
class CheckinTest : public MetaScene {
protected:
    /// A launch on the given day with the stored check-in progress; opens the panel.
    Checkin& OpenOn(const std::string& day, int consecutiveDays, const std::string& lastSign) {
        // Clock and stored values are set before Launch, so that the launched game starts from
        // them.
        Clock::SetNow(day + " 09:00:00");
        prefs->Put("ConsecutiveDays", consecutiveDays);
        // With an empty lastSign the key is not written at all, which stands for a player who has
        // not signed yet.
        if (!lastSign.empty()) prefs->Put("LastSignDay", lastSign + " 00:00:00");
        Launch();
        return Open<Checkin>("Checkin", 1);
    }
    /// The next launch: the store stays, the scene and the context start afresh.
    void Relaunch() {
        // This has to be a copy: Restart installs a new MemoryPrefs and points prefs at it.
        // Restart also puts the clock back to Now, so callers set their day after Relaunch.
        std::map<std::string, PrefValue> kept = prefs->Values();
        Restart();
        for (auto& [key, value] : kept)
            prefs->Put(key, value);
    }
    // A null reference counts as not shown, so EXPECT_FALSE(Shown(...)) also passes when the
    // object does not exist.
    static bool Shown(GameObjectRef ref) { return ref.Get() && ref.Get()->ActiveSelf(); }
    static bool Interactable(ComponentRef<BasicButton>& b) { return b.Get()->GetButton()->interactable; }
};

TEST_F(CheckinTest, FirstSignInTakesEntryZero) {
    Checkin& panel = OpenOn("2026-12-22", 0, "");
    ASSERT_GE(panel.reward_items.size(), 9u);
    CheckinItem& first = *panel.reward_items[0].Get();
    EXPECT_TRUE(Shown(first.image_high));
    EXPECT_EQ(first.Text_Count.Get()->text, "+" + std::to_string(panel.reward[0]));
    EXPECT_EQ(first.Text_Day.Get()->text, "Day 1");
    EXPECT_EQ(panel.reward_items[8].Get()->Text_Day.Get()->text, "Day 9");

    Click(panel.CheckButton);
    EXPECT_EQ(Game().Coin.Value(), panel.reward[0]);
    EXPECT_EQ(Game().ConsecutiveDays.Value(), 1);
    EXPECT_EQ(Game().LastSignDay.Value(), "2026-12-22 00:00:00");
    EXPECT_TRUE(Game().HasSignedToday.Value());
    EXPECT_EQ(Game().GetItem.Value(), "icon_Coins#" + std::to_string(panel.reward[0]));
    // Signing closes the panel, yet its component stays alive, so the checks below can still read
    // it.
    EXPECT_FALSE(IsOpen("Checkin"));
    EXPECT_TRUE(Shown(first.MaskImage));
    EXPECT_FALSE(Interactable(panel.CheckButton));
    EXPECT_FALSE(Interactable(panel.DoubleCheckButton));
}

TEST_F(CheckinTest, DoubledSignInOfTheFourthDayGrantsTwiceItsEntry) {
    Checkin& panel = OpenOn("2026-12-22", 3, "2026-12-21");
    Click(panel.DoubleCheckButton);
    // The click only starts the ad; coins and count move when FinishAd gives the focus back.
    EXPECT_EQ(Game().Coin.Value(), 0);
    FinishAd();
    EXPECT_EQ(panel.Rate, 2);
    EXPECT_EQ(Game().Coin.Value(), 2 * panel.reward[3]);
    EXPECT_EQ(Game().ConsecutiveDays.Value(), 4);
}

TEST_F(CheckinTest, FailedAdSignsNothing) {
    // Set on the provider of the current scene; a Restart after this line would replace it.
    ads->rewardedReady = false;
    Checkin& panel = OpenOn("2026-12-22", 3, "2026-12-21");
    Click(panel.DoubleCheckButton);
    FinishAd();
    EXPECT_EQ(Game().ConsecutiveDays.Value(), 3);
    EXPECT_EQ(Stack().back(), "Checkin");
}

TEST_F(CheckinTest, AGapOfDaysSignsTheNextEntry) {
    Checkin& panel = OpenOn("2026-12-24", 1, "2026-12-21"); // Monday, back on Thursday
    // The gap does not break the cycle: with a count of 1, entry 1 is next and entry 0 stays
    // masked.
    EXPECT_TRUE(Shown(panel.reward_items[1].Get()->image_high));
    EXPECT_TRUE(Shown(panel.reward_items[0].Get()->MaskImage));
    Click(panel.CheckButton);
    EXPECT_EQ(Game().Coin.Value(), panel.reward[1]);
}

TEST_F(CheckinTest, SecondRequestOnTheSameDayOnlyLogs) {
    Checkin& panel = OpenOn("2026-12-22", 4, "2026-12-22");
    std::vector<std::string> lines;
    Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Called directly, because the sign buttons are off on a signed day.
    panel.OnSignButtonClicked();
    // The sink writes into the local lines, so the previous one must be back before the test ends.
    Log::SetSink(previous);
    EXPECT_EQ(lines, Strings{"今天已经签过到了"});
    EXPECT_EQ(Game().ConsecutiveDays.Value(), 4);
}

TEST_F(CheckinTest, NineDaysInARowThenANewCycleTheNextDay) {
    int coins = 0;
    Checkin* panel = &OpenOn("2026-12-01", 0, "");
    for (int day = 0; day < 9; ++day) {
        Click(panel->CheckButton);
        // Added up before Relaunch, which destroys the panel that holds the rewards.
        coins += panel->reward[day];
        Relaunch();
        // Day 0 moves on to 02 and day 7 to 09; day 8 gives 8 + 1, so it stays on 09.
        Clock::SetNow(TextFormat("2026-12-{0:D2} 09:00:00", {day + (day < 8 ? 2 : 1)}));
        Launch();
        panel = &Open<Checkin>("Checkin", 1);
    }
    // The ninth launch is on the day of the ninth sign-in: everything signed, buttons off.
    EXPECT_EQ(Game().ConsecutiveDays.Value(), 9);
    EXPECT_EQ(Game().Coin.Value(), coins);
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(Shown(panel->reward_items[i].Get()->MaskImage)) << i;
    EXPECT_FALSE(Interactable(panel->CheckButton));

    Relaunch();
    Clock::SetNow("2026-12-10 09:00:00");
    Launch();
    panel = &Open<Checkin>("Checkin", 1);
    // The count is back at 0 before any click, and the coins of the first cycle are kept.
    EXPECT_EQ(Game().ConsecutiveDays.Value(), 0);
    EXPECT_TRUE(Shown(panel->reward_items[0].Get()->image_high));
    EXPECT_FALSE(Shown(panel->reward_items[0].Get()->MaskImage));
    Click(panel->CheckButton);
    EXPECT_EQ(Game().Coin.Value(), coins + panel->reward[0]);
}

// The device date set back to before the last sign-in: today is not signed, and signing takes the
// next entry of the row.
TEST_F(CheckinTest, DateSetBackBeforeTheLastSignInCountsAsNotSigned) {
    Checkin& panel = OpenOn("2026-12-20", 2, "2026-12-22");
    EXPECT_TRUE(Interactable(panel.CheckButton));
    EXPECT_TRUE(Interactable(panel.DoubleCheckButton));
    panel.OnSignButtonClicked();
    EXPECT_EQ(Game().ConsecutiveDays.Value(), 3);
    EXPECT_EQ(Game().Coin.Value(), panel.reward[2]);
    // The earlier date replaces the later stored one.
    EXPECT_EQ(Game().LastSignDay.Value(), "2026-12-20 00:00:00");
}

TEST_F(CheckinTest, DamagedStoredCountStartsANewCycle) {
    // Values on both sides of the valid range 0 to 9, with 10 as the first one above it.
    for (int stored : {-3, 10, 57}) {
        SCOPED_TRACE(stored);
        // A fresh store for each value, so that the coins paid in the previous pass do not add up.
        Restart();
        Checkin& panel = OpenOn("2026-12-22", stored, "2026-12-21");
        EXPECT_EQ(Game().ConsecutiveDays.Value(), 0);
        Click(panel.CheckButton);
        EXPECT_EQ(Game().Coin.Value(), panel.reward[0]);
    }
}

} // namespace
} // namespace zc::test
