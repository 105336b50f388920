// Hero stats from the table row and the stored level, and the fall-back for a save that makes no sense.
#include "game/system/PlayerSystem.h"

#include "game/model/DataFixture.h"

namespace zc::test {

using PlayerSystemTest = DataFixture;

// Checks that PlayerSystem derives its stats on start-up from the hero's table row and the stored
// level, where the level used is the stored one minus one. Each case resets the architecture and
// seeds the prefs before requesting the system, since seeding later would miss that start-up. The
// other tests feed it heroes and levels outside the valid range and expect a fall-back with one
// log line.
TEST_F(PlayerSystemTest, StatsFollowTheStoredLevel) {
    struct Case {
        int hero;
        std::optional<int> storedLevel;
        float level;
    };
    // A missing level and a stored 1 both give 0; hero 3 with a stored 12 gets its base plus 11
    // increases.
    const Case cases[] = {
        {0, std::nullopt, 0}, {0, 1, 0}, {0, 2, 1}, {0, 3, 2}, {1, std::nullopt, 0}, {3, 12, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << c.hero << " level " << c.storedLevel.value_or(-1));
        DataArchitecture::ResetForTests();
        prefs->Clear();
        prefs->Seed("HeroIndex", c.hero);
        if (c.storedLevel) prefs->Seed("Characters_Level" + std::to_string(c.hero), *c.storedLevel);
        PlayerSystem& player = System<PlayerSystem>(); // its start-up derives the stats
        const HeroProperty& row = Model<ConfigModel>().HeroPropertysData[c.hero];
        EXPECT_EQ(player.Level(), c.level);
        EXPECT_EQ(player.Hp(), row.Hp + row.HpIncrease * c.level);
        EXPECT_EQ(player.Damage(), row.Damage + c.level * row.DamageIncrease);
        EXPECT_EQ(player.Crt(), row.CrtChance);
        EXPECT_EQ(player.CrtDamage(), row.CrtDamageBonus);
    }
}

TEST_F(PlayerSystemTest, UnknownHeroFallsBackToTheFirst) {
    LogCapture log;
    for (int stored : {-1, 4, 999}) {
        SCOPED_TRACE(stored);
        DataArchitecture::ResetForTests();
        prefs->Seed("HeroIndex", stored);
        // Lines from earlier passes are dropped, so the count of one belongs to this start-up
        // alone.
        log.lines.clear();
        PlayerSystem& player = System<PlayerSystem>();
        EXPECT_EQ(Model<GameModel>().HeroIndex.Value(), 0);
        // The default of -100 tells a stored 0 from a missing key, so the corrected hero must
        // really have been written.
        EXPECT_EQ(prefs->GetInt("HeroIndex", -100), 0); // the save is mended
        EXPECT_EQ(player.Hp(), Model<ConfigModel>().HeroPropertysData[0].Hp);
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST_F(PlayerSystemTest, InsaneStoredLevelCountsAsLevelOne) {
    LogCapture log;
    for (int stored : {-5, 1001, 2000000000}) {
        SCOPED_TRACE(stored);
        DataArchitecture::ResetForTests();
        prefs->Seed("Characters_Level0", stored);
        log.lines.clear();
        EXPECT_EQ(System<PlayerSystem>().Level(), 0);
        EXPECT_EQ(log.lines.size(), 1u);
    }
    DataArchitecture::ResetForTests();
    // The upper limit is inclusive: 1000 is accepted and gives 999, while 1001 above falls back to
    // 0.
    prefs->Seed("Characters_Level0", 1000);
    EXPECT_EQ(System<PlayerSystem>().Level(), 999);
}

} // namespace zc::test
