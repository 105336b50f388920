// The start-of-battle command: what it resets, and that listeners hear only real changes.
#include "game/model/InitFightModel.h"

#include "engine/scene/Scene.h"
#include "game/model/DataFixture.h"

namespace zc::test {

// Checks the start-of-battle command against a live FightModel. The tests spoil battle values or
// seed stored progress, send InitFightModel through the running architecture, then read the same
// model back. The fixture adds a log of value names in the order they notify, which shows both
// what the command changed and what it left silent. Stored progress has to be seeded before the
// first Start(), because it is read when the models load.
class InitFightModelTest : public DataFixture {
protected:
    /// Registers a listener on every battle value that records the value's name when it fires.
    void RecordNotifications(FightModel& fight) {
        // Builds one listener per name. The generic parameter lets the same lambda serve int,
        // float, bool and weapon values. Only the pointer to the name is kept, so names must be
        // string literals.
        auto record = [this](const char* name) {
            return [this, name](const auto&) { heard.push_back(name); };
        };
        fight.BulletCount.Register(record("BulletCount"));
        fight.unlockWeaponCount.Register(record("unlockWeaponCount"));
        fight.RandomWeapon.Register(record("RandomWeapon"));
        fight.TreasureWeapon.Register(record("TreasureWeapon"));
        fight.NowWave.Register(record("NowWave"));
        fight.RefreshCount.Register(record("RefreshCount"));
        fight.CheckAllCount.Register(record("CheckAllCount"));
        fight.DefeatBol.Register(record("DefeatBol"));
        fight.EnemyAtk.Register(record("EnemyAtk"));
        fight.EnemyAtkMax.Register(record("EnemyAtkMax"));
        fight.BossAtk.Register(record("BossAtk"));
        fight.Hp.Register(record("Hp"));
        fight.AddAtk.Register(record("AddAtk"));
        fight.AddAtkSpeed.Register(record("AddAtkSpeed"));
        fight.AddCrt.Register(record("AddCrt"));
        fight.AddCrtDamage.Register(record("AddCrtDamage"));
        fight.StreamProgressForLevel.Register(record("StreamProgressForLevel"));
        fight.ReviveCount.Register(record("ReviveCount"));
        fight.PAGEUP.Register(record("PAGEUP"));
    }

    // Names in firing order. It also collects changes a test makes itself, so clear it just before
    // the command being measured.
    std::vector<std::string> heard;
};

// The state before any battle: NowWave is 0 here, while the command moves it to 1.
TEST_F(InitFightModelTest, CreationSetsAmmoAndOneWeaponSlot) {
    FightModel& fight = Start().GetModel<FightModel>();
    EXPECT_EQ(fight.BulletCount.Value(), 0);
    EXPECT_EQ(fight.unlockWeaponCount.Value(), 1);
    EXPECT_EQ(fight.NowWave.Value(), 0);
    EXPECT_EQ(fight.RandomWeapon.Value(), FightModel::WeaponType::Weapon_1);
}

// Values are first set away from their reset result (wave 7 to 1, revives 1 to 3), so a reset the
// command skipped would show.
TEST_F(InitFightModelTest, ResetsTheBattleAfterADefeat) {
    FightModel& fight = Start().GetModel<FightModel>();
    fight.NowWave = 7;
    fight.ReviveCount = 1;
    fight.PAGEUP = 5;
    fight.DefeatBol = true;
    fight.BulletCount = 40;
    fight.unlockWeaponCount = 3;
    fight.TreasureWeapon = FightModel::WeaponType::Weapon_3;
    fight.RandomWeapon = FightModel::WeaponType::Weapon_4;
    fight.AddAtk = 20;
    fight.AddCrt = 10;
    fight.Hp = 3;
    fight.EnemyAtk = 12;
    fight.StreamProgressForLevel = 0.4f;

    Start().SendCommand<InitFightModel>();
    EXPECT_EQ(fight.NowWave.Value(), 1);
    EXPECT_EQ(fight.ReviveCount.Value(), 3);
    EXPECT_EQ(fight.PAGEUP.Value(), 0);
    EXPECT_FALSE(fight.DefeatBol.Value());
    EXPECT_EQ(fight.BulletCount.Value(), 0);
    EXPECT_EQ(fight.unlockWeaponCount.Value(), 1);
    EXPECT_EQ(fight.TreasureWeapon.Value(), FightModel::WeaponType::Weapon_1);
    EXPECT_EQ(fight.RefreshCount.Value(), 3);
    EXPECT_EQ(fight.CheckAllCount.Value(), 1);
    EXPECT_EQ(fight.AddAtk.Value(), 0);
    EXPECT_EQ(fight.AddCrt.Value(), 0);
    EXPECT_EQ(fight.StreamProgressForLevel.Value(), 0);
    // Compared with the player system's own figure, not a literal, so the test holds when balance
    // data changes.
    EXPECT_EQ(fight.Hp.Value(), System<PlayerSystem>().Hp());
    // Left for the battle's components to set.
    EXPECT_EQ(fight.RandomWeapon.Value(), FightModel::WeaponType::Weapon_4);
    EXPECT_EQ(fight.EnemyAtk.Value(), 12);
}

TEST_F(InitFightModelTest, NotifiesOnlyTheValuesItChangesInOrder) {
    FightModel& fight = Start().GetModel<FightModel>();
    // Brings the model to its reset state before listening; otherwise NowWave going from 0 to 1
    // would be heard.
    Start().SendCommand<InitFightModel>();
    RecordNotifications(fight);

    Start().SendCommand<InitFightModel>();
    EXPECT_TRUE(heard.empty()); // a second run changes nothing: Hp already equals full health

    fight.AddCrtDamage = 15;
    fight.NowWave = 4;
    fight.Hp = 1;
    // Drops the names logged by the three assignments above, leaving only what the command fires.
    heard.clear();
    Start().SendCommand<InitFightModel>();
    // The order is the command's own: AddCrtDamage was changed first here but is reported last.
    EXPECT_EQ(heard, (std::vector<std::string>{"NowWave", "Hp", "AddCrtDamage"}));
}

// Both results sit one below the stored number: character level 4 reads as 3, and PassLevel 5
// gives four health increases.
TEST_F(InitFightModelTest, DerivesStatsForTheLevelAndHero) {
    prefs->Seed("PassLevel", 5);
    prefs->Seed("HeroIndex", 1);
    prefs->Seed("Characters_Level1", 4);
    Start().SendCommand<InitFightModel>();
    EXPECT_EQ(System<PlayerSystem>().Level(), 3);
    const MonsterProperty& p = Model<ConfigModel>().MonsterPropertyData;
    EXPECT_EQ(System<MonsterSystem>().Hp(), p.Hp + p.HpIncrease * 4.0f);
}

// The level object is set before the command runs, so a reset that cleared it would lose the
// level.
TEST_F(InitFightModelTest, KeepsTheLevelObject) {
    Scene scene;
    GameObject& level = scene.CreateGameObject("Level3");
    FightModel& fight = Start().GetModel<FightModel>();
    fight.LevelGameObject = level.Ref();
    Start().SendCommand<InitFightModel>();
    EXPECT_EQ(fight.LevelGameObject.Value(), level.Ref());
}

TEST_F(InitFightModelTest, DumpNamesWeaponKindsAndTheLevelObject) {
    Scene scene;
    FightModel& fight = Start().GetModel<FightModel>();
    fight.RandomWeapon = FightModel::WeaponType::Weapon_3;
    EXPECT_TRUE(fight.Dump()["LevelGameObject"].is_null());

    GameObject& level = scene.CreateGameObject("Level3");
    fight.LevelGameObject = level.Ref();
    nlohmann::json dump = fight.Dump();
    EXPECT_EQ(dump["RandomWeapon"], "Weapon_3");
    EXPECT_EQ(dump["TreasureWeapon"], "Weapon_1");
    EXPECT_EQ(dump["unlockWeaponCount"], 1);
    EXPECT_EQ(dump["LevelGameObject"], "Level3");

    // Destruction takes effect at the flush. The model's reference is not cleared by hand; it just
    // stops resolving.
    scene.Destroy(&level);
    scene.FlushDestroyed();
    EXPECT_TRUE(fight.Dump()["LevelGameObject"].is_null()); // a destroyed level reads as none
}

} // namespace zc::test
