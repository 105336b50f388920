// The campaign player on the real game: the same seed lives the same campaign, its coins go through
// the real roster panel, the video offers pay; and the thrifty spending rule on a small hero table.
#include "apps/sim/SimCampaign.h"
#include "apps/sim/SimSpending.h"

#include <gtest/gtest.h>

#include "apps/common/AppOptions.h"
#include "engine/platform/Prefs.h"
#include "game/frame/Context.h"
#include "game/model/JsonDataClass.h"

namespace zc {
namespace {

CampaignRun Play(const CampaignDef& def) {
    AppOptions options;
    options.assets = ZC_TEST_ASSETS_DIR;
    CampaignRun run;
    std::string error;
    EXPECT_TRUE(PlayCampaign(def, options, run, error)) << error;
    Context::ResetForTests();
    return run;
}

TEST(SimCampaign, ThreeLevelsReplayPerSeedAndSpendThroughTheRoster) {
    const CampaignDef def{.seed = 3, .levels = 3};
    CampaignRun first = Play(def);
    // The saves the roster wrote: its first opening marks hero 0 in use, each upgrade its level.
    const int storedLevel = Prefs::Current().GetInt("Characters_Level0");
    const int storedState = Prefs::Current().GetInt("Characters0");
    CampaignRun second = Play(def);
    EXPECT_EQ(CampaignJson(first, false), CampaignJson(second, false));

    ASSERT_EQ(first.levels.size(), 3u);
    int spent = 0;
    for (const CampaignLevel& level : first.levels) {
        EXPECT_TRUE(level.won) << level.level;
        spent += level.coinsSpent;
    }
    EXPECT_GT(spent, 0);
    EXPECT_EQ(storedState, 1);
    EXPECT_GT(storedLevel, 1);
    EXPECT_GE(storedLevel, first.levels.back().heroLevel);
    EXPECT_EQ(first.battles, 3);
}

TEST(SimCampaign, TheVideoWatcherEarnsMoreFromTheSameLevel) {
    CampaignRun free = Play({.profile = CampaignProfile::Free, .seed = 2, .levels = 1});
    CampaignRun ads = Play({.profile = CampaignProfile::Ads, .seed = 2, .levels = 1});
    ASSERT_EQ(free.levels.size(), 1u);
    ASSERT_EQ(ads.levels.size(), 1u);
    // Check-in and win are paid plainly to one and doubled (or better) to the other.
    EXPECT_GE(ads.levels[0].coinsEarned, 2 * free.levels[0].coinsEarned);
}

TEST(SimCampaign, ThriftyChoiceTakesTheMostStrengthPerCoin) {
    // Power at level 1: 10 × 100 = 1,000 for the first hero, 2,000 per 1,000 coins for the second.
    const HeroProperty cheap{.exp = 50, .Hp = 100, .HpIncrease = 10, .Damage = 10, .DamageIncrease = 1};
    const HeroProperty strong{
        .exp = 80, .Hp = 150, .HpIncrease = 15, .Damage = 20, .DamageIncrease = 2, .UnlockNeedCoin = 1000};
    struct Case {
        const char* what;
        std::vector<HeroStanding> standing;
        Purchase::Kind kind;
        int hero, cost;
    };
    const Case cases[] = {
        // Level 1 → 2 adds 11 × 110 - 1,000 = 210 for 50 coins (4.2 a coin); buying adds 2 a coin.
        {"an early upgrade beats a new hero", {{1, 1}, {0, 1}}, Purchase::Upgrade, 0, 50},
        // At level 20: 29 × 290 → 30 × 300 adds 590 for 1,000 coins; buying would add nothing.
        {"a strong hero in use is upgraded", {{1, 20}, {0, 1}}, Purchase::Upgrade, 0, 1000},
        {"an owned stronger hero is put in use", {{1, 1}, {2, 1}}, Purchase::Use, 1, 0},
    };
    for (const Case& c : cases) {
        Purchase got = ThriftyChoice({cheap, strong}, c.standing, 0);
        EXPECT_EQ(got.kind, c.kind) << c.what;
        EXPECT_EQ(got.hero, c.hero) << c.what;
        EXPECT_EQ(got.cost, c.cost) << c.what;
    }
    // A hero far better per coin than the next upgrade is saved for.
    const HeroProperty bargain{.Hp = 400, .Damage = 40, .UnlockNeedCoin = 2000};
    Purchase got = ThriftyChoice({cheap, bargain}, {{1, 1}, {0, 1}}, 0);
    EXPECT_EQ(got.kind, Purchase::Buy);
    EXPECT_EQ(got.cost, 2000);
}

} // namespace
} // namespace zc
