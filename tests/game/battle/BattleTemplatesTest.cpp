// Every battle template loads cleanly with the components and assets it names.
#include "tests/game/battle/BattleFixture.h"

namespace zc::test {
namespace {

using BattleTemplates = BattleFixture;

// Expects an empty list of problems from ValidateTemplate for each path. A mismatch does not end
// the loop, so one run reports all faulty templates, each with its path. The fixture has
// registered the components and set the asset root beforehand.
TEST_F(BattleTemplates, AllValidate) {
    for (const char* path :
         {"Prefab/Word/Level0", "Prefab/Enemy/Head", "Prefab/Enemy/Body", "Prefab/Enemy/Boss1",
          "Prefab/Enemy/Boss2", "Prefab/Enemy/Boss3", "Prefab/WeaponBullet/Bullet",
          "Prefab/WeaponBullet/AdvancedBullet", "Prefab/WeaponBullet/RocketShell",
          "Prefab/WeaponBullet/Laser", "Prefab/WeaponBullet/Boom", "Prefab/WeaponBullet/Water",
          "Prefab/Blood", "Prefab/Hp_isCritical", "Prefab/Hp_notCritical", "Prefab/UI/Ad failed to load"}) {
        EXPECT_EQ(ValidateTemplate(path), std::vector<std::string>{}) << path;
    }
}

} // namespace
} // namespace zc::test
