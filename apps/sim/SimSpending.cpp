// The thrifty rule in numbers: the roster's own price formulas and the battle's stat formulas.
#include "apps/sim/SimSpending.h"

#include <algorithm>
#include <cmath>

#include "game/model/JsonDataClass.h"

namespace zc {

// Ranks heroes by one strength number and picks the next coin purchase from it. HeroPower adds
// level - 1 steps of growth, so level 1 gives the base stats. ThriftyChoice looks for a free
// switch first, then lets the upgrade set a gain per coin that locked heroes must beat.
double HeroPower(const HeroProperty& hero, int level) {
    const double step = level - 1;
    const double damage = hero.Damage + hero.DamageIncrease * step;
    const double health = hero.Hp + hero.HpIncrease * step;
    return damage * (1 + hero.CrtChance / 100.0 * hero.CrtDamageBonus / 100.0) * health;
}

Purchase ThriftyChoice(const std::vector<HeroProperty>& heroes, const std::vector<HeroStanding>& standing,
                       int inUse) {
    const int count = static_cast<int>(std::min(heroes.size(), standing.size()));
    if (inUse < 0 || inUse >= count) return {};
    const double current = HeroPower(heroes[inUse], standing[inUse].level);
    Purchase best;
    double bestPerCoin = 0;
    for (int n = 0; n < count; ++n) {
        if (n == inUse || standing[n].state == 0) continue;
        // The first stronger owned hero in list order is taken, even if a later one is stronger
        // still.
        if (HeroPower(heroes[n], standing[n].level) > current) return {Purchase::Use, n, 0};
    }
    const int level = standing[inUse].level;
    // The fraction is dropped, so a product of 4.5 costs 4 coins; a cost of 0 skips the upgrade
    // and its division.
    const int upgradeCost = static_cast<int>(std::trunc(heroes[inUse].exp * static_cast<float>(level)));
    if (upgradeCost > 0) {
        best = {Purchase::Upgrade, inUse, upgradeCost};
        bestPerCoin = (HeroPower(heroes[inUse], level + 1) - current) / upgradeCost;
    }
    for (int n = 0; n < count; ++n) {
        if (n == inUse || standing[n].state != 0 || heroes[n].UnlockNeedCoin <= 0) continue;
        const double gain = HeroPower(heroes[n], 1) - current;
        // Strictly greater, so on a tie the upgrade or the earlier hero stays.
        if (gain > 0 && gain / heroes[n].UnlockNeedCoin > bestPerCoin) {
            best = {Purchase::Buy, n, heroes[n].UnlockNeedCoin};
            bestPerCoin = gain / heroes[n].UnlockNeedCoin;
        }
    }
    return best;
}

} // namespace zc
