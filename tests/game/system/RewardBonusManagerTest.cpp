// The bonus table: which entries can be offered, their weights, the weighted draw and
// the Recovery action's cap.
#include "game/system/RewardBonusManager.h"

#include <map>
#include <set>

#include "game/model/ConfigModel.h"
#include "tests/game/ui/OutcomeFixture.h"

namespace zc {
namespace {

using WeaponType = FightModel::WeaponType;

// Runs the bonus manager on the context's own table, with the fight model both as the input that
// decides which entries can be offered and as the target that the entries' actions change. Draws
// are random, so tests that ask whether an entry turns up repeat the draw and gather text keys.
// Entries are addressed by their place in the table, so reordering it means changing the indices
// and expected lists here.
class RewardBonusManagerTest : public test::OutcomeFixture {
protected:
    RewardBonusManager& Bonuses() { return Context::Interface().GetSystem<RewardBonusManager>(); }
    /// Every entry is told apart by its icon and description.
    static std::string Key(const RewardBonusData& entry) { return entry.Ico + "|" + entry.Content; }
    // Joins the keys of many draws. With the start-of-battle weights 1, 2, 3, 4, 1, 1, 7 the total
    // is 19, so an entry of weight 1 has about a 1 in 19 chance on the first pick alone, and 300
    // draws make missing it very unlikely.
    std::set<std::string> OfferedOver(int draws) {
        std::set<std::string> seen;
        for (int i = 0; i < draws; ++i) {
            for (const RewardBonusData* entry : Bonuses().GetRandomRewardBonus())
                seen.insert(Key(*entry));
        }
        return seen;
    }
    std::string KeyOf(int tableIndex) { return Key(Bonuses().RewardBonusDatas()[tableIndex]); }
    static std::vector<float> Weights(const RewardBonusManager::Entries& list) {
        // If CreateWeights appended, the 99 would stay in front and the size and value checks
        // would fail.
        std::vector<float> weights{99}; // refilled, not appended to
        RewardBonusManager::CreateWeights(list, weights);
        return weights;
    }
};

TEST_F(RewardBonusManagerTest, WeightsFollowThePositionInTheCurrentList) {
    RewardBonusManager::Entries table;
    for (const RewardBonusData& entry : Bonuses().RewardBonusDatas())
        table.push_back(&entry);
    std::vector<float> full = Weights(table);
    // An ordinary entry weighs its place counted from 1, and the three weapons at 5 to 7 weigh 1
    // wherever they stand. The second entry has the square root of its place, 2.
    std::vector<float> fullExpected{1, 1.41421356f, 3, 4, 5, 1, 1, 1, 9};
    ASSERT_EQ(full.size(), fullExpected.size());
    for (size_t i = 0; i < full.size(); ++i)
        EXPECT_FLOAT_EQ(full[i], fullExpected[i]) << i;

    // The start of a battle: full health, no weapon won, the unlock gate gives Weapon_2.
    Fight().RandomWeapon = WeaponType::Weapon_2;
    const RewardBonusManager::Entries& offerable = Bonuses().OfferableBonuses();
    std::vector<std::string> titles;
    for (const RewardBonusData* entry : offerable)
        titles.push_back(entry->Ico);
    EXPECT_EQ(titles, (std::vector<std::string>{"UISprite/icon/shuxing1", "UISprite/icon/shuxing2",
                                                "UISprite/icon/shuxing2", "UISprite/icon/shuxing1",
                                                "UISprite/icon/weapons/w-3", "UISprite/icon/weapons/w-4",
                                                "UISprite/icon/shuxing4"}));
    // Two entries are gone, so the places shift: the last entry drops from 9 to 7, and the former
    // second entry now stands first and weighs 1.
    EXPECT_EQ(Weights(offerable), (std::vector<float>{1, 2, 3, 4, 1, 1, 7}));
}

TEST_F(RewardBonusManagerTest, EntriesAreOfferedOnlyWhenTheyMakeSense) {
    Fight().RandomWeapon = WeaponType::Weapon_3;
    std::set<std::string> atStart = OfferedOver(300);
    EXPECT_FALSE(atStart.count(KeyOf(0))) << "Recovery at full health";
    EXPECT_FALSE(atStart.count(KeyOf(6))) << "the unlock gate's weapon";
    EXPECT_TRUE(atStart.count(KeyOf(5)) && atStart.count(KeyOf(7)));

    // One point below the maximum is enough to bring Recovery into the list.
    Fight().Hp = Player().Hp() - 1;
    EXPECT_TRUE(OfferedOver(300).count(KeyOf(0))) << "Recovery after damage";

    // Any weapon taken removes all three weapon entries, not just the one that matches.
    Fight().TreasureWeapon = WeaponType::Weapon_2; // a weapon card was taken
    std::set<std::string> afterWeapon = OfferedOver(300);
    for (int weapon : {5, 6, 7})
        EXPECT_FALSE(afterWeapon.count(KeyOf(weapon))) << weapon;
}

TEST_F(RewardBonusManagerTest, ADrawIsThreeDifferentEntries) {
    // Low health makes Recovery offerable, so it takes part in these draws too.
    Fight().Hp = 1;
    for (int i = 0; i < 200; ++i) {
        std::array<const RewardBonusData*, 3> drawn = Bonuses().GetRandomRewardBonus();
        // The set drops repeats, so a size of 3 proves that the three keys differ.
        std::set<std::string> keys{Key(*drawn[0]), Key(*drawn[1]), Key(*drawn[2])};
        EXPECT_EQ(keys.size(), 3u);
    }
}

TEST_F(RewardBonusManagerTest, TheKeptTableFollowsTheLanguage) {
    ConfigModel& config = Context::Interface().GetModel<ConfigModel>();
    std::set<std::string> texts;
    for (int lang : {ConfigModel::English, ConfigModel::Chinese, ConfigModel::English}) {
        config.LangIndex = lang;
        texts.insert(Bonuses().RewardBonusDatas()[2].Content);
        EXPECT_EQ(Bonuses().RewardBonusDatas()[2].Content, config.GetLangs(4).value_or("")) << lang;
    }
    // Three reads must give two texts: Chinese differs, and the return to English yields the first
    // text again. Two missing texts would both be empty and fail here.
    EXPECT_EQ(texts.size(), 2u);
}

TEST_F(RewardBonusManagerTest, DrawsFollowTheWeights) {
    std::vector<float> weights{1, 2, 3, 4};
    std::map<int, int> counts;
    const int draws = 40000;
    for (int i = 0; i < draws; ++i)
        ++counts[RewardBonusManager::RandomByWeights(weights)];
    // The weights sum to 10, so index 3 should come up in 0.4 of the draws, about 16000 of 40000.
    // The standard deviation there is about 0.0025, which leaves the 0.01 tolerance roughly four
    // deviations wide.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(counts[i] / double(draws), weights[i] / 10.0, 0.01) << i;
}

TEST_F(RewardBonusManagerTest, ActionsChangeTheBattleAndRecoveryStopsAtFullHealth) {
    std::vector<RewardBonusData> table = Bonuses().RewardBonusDatas();
    float max = Player().Hp();
    Fight().Hp = max * 0.9f;
    // The argument is a percentage of full health: 90% plus 100% would be 190%, so the cap must
    // hold it at the maximum. Below, 20% plus 30% stays under the cap and gives exactly half.
    table[0].UAction(100);
    EXPECT_FLOAT_EQ(Fight().Hp.Value(), max);
    Fight().Hp = max * 0.2f;
    table[0].UAction(30);
    EXPECT_FLOAT_EQ(Fight().Hp.Value(), max * 0.5f);

    // The values are read before the actions run, so the checks measure the added amounts and
    // don't depend on the starting stats.
    float atk = Fight().AddAtk, speed = Fight().AddAtkSpeed;
    int bullets = Fight().BulletCount;
    table[1].UAction(15);
    table[4].UAction(30);
    table[8].UAction(150);
    table[7].UAction(0);
    EXPECT_FLOAT_EQ(Fight().AddAtk.Value(), atk + 15);
    EXPECT_FLOAT_EQ(Fight().AddAtkSpeed.Value(), speed + 30);
    EXPECT_EQ(Fight().BulletCount.Value(), bullets + 150);
    EXPECT_EQ(Fight().TreasureWeapon.Value(), WeaponType::Weapon_4);
}

} // namespace
} // namespace zc
