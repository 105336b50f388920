// Reading reward texts.
#include "game/ui/reward/RewardText.h"

#include <charconv>

namespace zc {

// Cuts a reward text at each '#' and reads the second field as its amount.
std::vector<std::string> SplitFields(std::string_view text) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t hash = text.find('#', start);
        // For the last piece hash is npos, and substr limits the oversized length to what is left.
        fields.emplace_back(text.substr(start, hash - start));
        if (hash == std::string_view::npos) return fields;
        start = hash + 1;
    }
}

std::optional<RewardText> RewardText::Parse(std::string_view text) {
    std::vector<std::string> fields = SplitFields(text);
    if (fields.size() < 2) return std::nullopt;
    RewardText reward{fields[0], fields[1], std::nullopt, fields.size() > 2};
    const std::string& digits = fields[1];
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the whole field: "12x" stops early and an overflowing number sets an
    // error, so both leave amount empty.
    if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty())
        reward.amount = value;
    return reward;
}

} // namespace zc
