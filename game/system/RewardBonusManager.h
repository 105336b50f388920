// The table of card upgrades: drops those that make no sense at the moment and
// draws three different ones by weight for the card panel. Holds no state.
#pragma once

#include <vector>

#include "engine/core/Architecture.h"
#include "game/system/RewardBonusData.h"

namespace zc {

class RewardBonusManager : public ISystem {
public:
    /// Three different entries of a freshly built table, in the order drawn.
    std::vector<RewardBonusData> GetRandomRewardBonus();

    /// The nine entries, built anew with fresh language lookups on every call.
    std::vector<RewardBonusData> RewardBonusDatas() const;
    /// The table without the weapon entries that cannot be offered now, and without Recovery at full health.
    std::vector<RewardBonusData> OfferableBonuses() const;
    /// (i + 1) ^ Priority for the entry at position i of the list as it stands.
    static std::vector<float> CreateWeights(const std::vector<RewardBonusData>& list);
    /// An index drawn in proportion to the weights; the last one if rounding lets none qualify.
    static int RandomByWeights(const std::vector<float>& weights);
    static int RandomIndex(const std::vector<RewardBonusData>& list);

protected:
    void OnInit() override {}
};

} // namespace zc
