// Monster stat derivation from the scaling record, in 32-bit reals.
#include "game/system/MonsterSystem.h"

#include "game/model/ConfigModel.h"
#include "game/model/GameModel.h"

namespace zc {

void MonsterSystem::InitMonster() {
    // The first level (index 0) is step −1: the table's base values belong to the second level.
    const int step = GetModel<GameModel>().NowLevelIndex - 1;
    const MonsterProperty& p = GetModel<ConfigModel>().MonsterPropertyData;
    const float s = static_cast<float>(step);
    hp_ = p.Hp + p.HpIncrease * s;
    hpBoss_ = hp_ * p.HpIncreaseBoss;
    damage_ = p.Damage + p.DamageIncrease * s;
    damageBoss_ = damage_ * p.DamageIncreaseBoss;
    count_ = p.Count + step * p.CountIncrease;
}

nlohmann::json MonsterSystem::Dump() const {
    return {{"Hp", hp_},
            {"HpBoss", hpBoss_},
            {"Damage", damage_},
            {"DamageBoss", damageBoss_},
            {"Count", count_}};
}

} // namespace zc
