// The monsters' stats for the level being played, scaled by the level step.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Architecture.h"

namespace zc {

class MonsterSystem : public ISystem {
public:
    /// Recomputes the stats for GameModel.NowLevelIndex; run by InitFightModel (0 until the first battle).
    void InitMonster();

    float Hp() const { return hp_; } ///< one chain segment
    float HpBoss() const { return hpBoss_; }
    float Damage() const { return damage_; } ///< strike share of one segment
    float DamageBoss() const { return damageBoss_; }
    int Count() const { return count_; } ///< segments added per wave

    nlohmann::json Dump() const;

protected:
    void OnInit() override {}

private:
    float hp_ = 0;
    float hpBoss_ = 0;
    float damage_ = 0;
    float damageBoss_ = 0;
    int count_ = 0;
};

} // namespace zc
