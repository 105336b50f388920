// The table of card upgrades: drops those that make no sense at the moment and
// draws three different ones by weight for the card panel. Keeps the table for the
// current language and its working lists, so a deal allocates nothing once they have grown.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Architecture.h"
#include "game/system/RewardBonusData.h"

namespace zc {

class RewardBonusManager : public ISystem {
public:
    using Entries = std::vector<const RewardBonusData*>;

    /// Three different entries of the table, in the order drawn; valid until the language changes.
    std::array<const RewardBonusData*, 3> GetRandomRewardBonus();

    /// The nine entries, built anew with fresh language lookups when the language has changed.
    const std::vector<RewardBonusData>& RewardBonusDatas();
    /// The table without the weapon entries that cannot be offered now, and without Recovery at full health.
    const Entries& OfferableBonuses();
    /// (i + 1) ^ Priority for the entry at position i of the list as it stands, into `weights`.
    static void CreateWeights(const Entries& list, std::vector<float>& weights);
    /// An index drawn in proportion to the weights; the last one if rounding lets none qualify.
    static int RandomByWeights(const std::vector<float>& weights);

protected:
    void OnInit() override {}

private:
    std::vector<RewardBonusData> table_;
    int tableLang_ = -1;
    Entries offerable_;
    Entries remaining_;
    std::vector<float> weights_;
};

} // namespace zc
