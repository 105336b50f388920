// The selected hero's battle stats, derived from its table row and its stored level.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Architecture.h"

namespace zc {

class PlayerSystem : public ISystem {
public:
    /// Hero levels beyond this are treated as a corrupted save.
    static constexpr int MaxHeroLevel = 1000;

    /// Recomputes the stats for GameModel.HeroIndex; run at start-up and by InitFightModel.
    void InitPlayer();

    float Level() const { return level_; } ///< level − 1, never below 0
    float Hp() const { return hp_; }       ///< full health
    float Damage() const { return damage_; }
    float Crt() const { return crt_; }             ///< critical chance, percent
    float CrtDamage() const { return crtDamage_; } ///< critical extra damage, percent

    nlohmann::json Dump() const;

protected:
    void OnInit() override { InitPlayer(); }

private:
    int SelectedHero();
    int StoredLevel(int hero) const;

    float level_ = 0;
    float hp_ = 0;
    float damage_ = 0;
    float crt_ = 0;
    float crtDamage_ = 0;
};

} // namespace zc
