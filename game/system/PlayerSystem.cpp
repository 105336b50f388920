// Hero stat derivation, with a fall-back for a save that names no real hero or level.
#include "game/system/PlayerSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/frame/StorageUtility.h"
#include "game/model/ConfigModel.h"
#include "game/model/GameModel.h"

namespace zc {

void PlayerSystem::InitPlayer() {
    const auto& heroes = GetModel<ConfigModel>().HeroPropertysData;
    if (heroes.empty()) { // the hero table failed to load; ConfigModel has reported it
        level_ = hp_ = damage_ = crt_ = crtDamage_ = 0;
        return;
    }
    int hero = SelectedHero();
    const HeroProperty& row = heroes[hero];
    level_ = static_cast<float>(std::max(StoredLevel(hero) - 1, 0));
    hp_ = row.Hp + row.HpIncrease * level_;
    damage_ = row.Damage + level_ * row.DamageIncrease;
    crt_ = row.CrtChance;
    crtDamage_ = row.CrtDamageBonus;
}

// A stored hero index outside the table (an edited or older save) selects hero 0, and stores that.
int PlayerSystem::SelectedHero() {
    auto& heroIndex = GetModel<GameModel>().HeroIndex;
    int count = static_cast<int>(GetModel<ConfigModel>().HeroPropertysData.size());
    if (heroIndex >= 0 && heroIndex < count) return heroIndex;
    Log::Warning("PlayerSystem: stored HeroIndex %d is not one of the %d heroes; using hero 0",
                 heroIndex.Value(), count);
    heroIndex = 0;
    return 0;
}

// The stored level of a hero; 0 when none is stored, 1 when the stored value is not a sane level.
int PlayerSystem::StoredLevel(int hero) const {
    const std::string key = "Characters_Level" + std::to_string(hero);
    int stored = GetUtility<StorageUtility>().GetInt(key, 0);
    if (stored >= 0 && stored <= MaxHeroLevel) return stored;
    Log::Warning("PlayerSystem: stored %s %d is out of range; using level 1", key.c_str(), stored);
    return 1;
}

nlohmann::json PlayerSystem::Dump() const {
    return {{"Level", level_}, {"Hp", hp_}, {"Damage", damage_}, {"Crt", crt_}, {"CrtDamage", crtDamage_}};
}

} // namespace zc
