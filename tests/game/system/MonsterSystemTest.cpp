// Monster stats per level step, with the first level one step below the table's base.
#include "game/system/MonsterSystem.h"

#include "game/model/DataFixture.h"

namespace zc::test {

using MonsterSystemTest = DataFixture;

// Checks MonsterSystem against base + increase * (PassLevel - 1), with the base and increase read
// from ConfigModel, so the tests hold when the table changes. The level is seeded in the prefs
// before the system is first requested, and InitMonster then derives the stats; until then they
// read zero.
TEST_F(MonsterSystemTest, ZeroUntilTheFirstBattle) {
    MonsterSystem& monsters = System<MonsterSystem>();
    EXPECT_EQ(monsters.Hp(), 0);
    EXPECT_EQ(monsters.Count(), 0);
}

TEST_F(MonsterSystemTest, ScalesWithTheLevelStep) {
    for (int levelIndex : {0, 1, 2, 19}) {
        SCOPED_TRACE(levelIndex);
        // Each pass starts from a fresh architecture, so no stats or stored level carry over from
        // the previous index.
        DataArchitecture::ResetForTests();
        prefs->Seed("PassLevel", levelIndex);
        MonsterSystem& monsters = System<MonsterSystem>();
        monsters.InitMonster();
        const MonsterProperty& p = Model<ConfigModel>().MonsterPropertyData;
        // Index 0 gives step -1, so the first level is one increase below the base; index 19 gives
        // 18. The boss factors apply after the step has been added.
        const int step = levelIndex - 1;
        const float s = static_cast<float>(step);
        EXPECT_EQ(monsters.Hp(), p.Hp + p.HpIncrease * s);
        EXPECT_EQ(monsters.HpBoss(), (p.Hp + p.HpIncrease * s) * p.HpIncreaseBoss);
        EXPECT_EQ(monsters.Damage(), p.Damage + p.DamageIncrease * s);
        EXPECT_EQ(monsters.DamageBoss(), (p.Damage + p.DamageIncrease * s) * p.DamageIncreaseBoss);
        EXPECT_EQ(monsters.Count(), p.Count + step * p.CountIncrease);
    }
}

TEST_F(MonsterSystemTest, SecondLevelUsesTheTableAsWritten) {
    prefs->Seed("PassLevel", 1);
    MonsterSystem& monsters = System<MonsterSystem>();
    monsters.InitMonster();
    const MonsterProperty& p = Model<ConfigModel>().MonsterPropertyData;
    EXPECT_EQ(monsters.Hp(), p.Hp);
    EXPECT_EQ(monsters.Damage(), p.Damage);
    EXPECT_EQ(monsters.Count(), p.Count);
    EXPECT_EQ(monsters.Dump()["Hp"], p.Hp);
}

} // namespace zc::test
