// One upgrade a card can offer during a battle, with the action that applies it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zc {

struct RewardBonusData {
    /// Exponent of the entry's weight: (position + 1) ^ Priority.
    float Priority = 1;
    /// Resource path of the card's icon sprite.
    std::string Ico;
    /// The card's title, shown as it stands.
    std::string TypeName;
    /// Sizes of the upgrade from the commonest tier to the rarest; empty for weapons.
    std::vector<int> Values;
    /// The description; for entries with Values a format whose {0} takes the drawn value.
    std::string Content;
    /// Applies the upgrade with the drawn value (0 for weapons).
    std::function<void(int)> UAction;
};

} // namespace zc
