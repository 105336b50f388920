// The reward text a granting panel leaves in GameModel.GetItem for the reward popup:
// "icon#amount" or "icon#amount#1" (the third field offers the double button).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zc {

struct RewardText {
    /// Sprite name below "UISprite/".
    std::string icon;
    /// The amount exactly as written.
    std::string amountText;
    /// The amount as a whole number; none when the field is not a decimal number.
    std::optional<int> amount;
    /// A third field is present: a battle reward that can be doubled.
    bool doubled = false;

    /// Reads a reward text; none when it has fewer than two fields.
    static std::optional<RewardText> Parse(std::string_view text);
};

/// The text split at every '#'; empty pieces count as fields.
std::vector<std::string> SplitFields(std::string_view text);

} // namespace zc
