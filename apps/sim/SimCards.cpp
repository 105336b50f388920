// Card recognition by the game's own texts, and a value for each kind of card.
#include "apps/sim/SimCards.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "apps/sim/SimBot.h"
#include "game/battle/PlayerController.h"
#include "game/frame/Context.h"
#include "game/model/ConfigModel.h"
#include "game/model/FightModel.h"
#include "game/system/PlayerSystem.h"
#include "game/ui/card/CardChoose.h"
#include "game/ui/card/WeaponOption.h"

namespace zc {

namespace {

/// The text id of each card's description in JsonData/Langs.
constexpr std::pair<int, CardKind> CardTexts[] = {
    {2, CardKind::Recovery},   {3, CardKind::Attack},      {4, CardKind::CritChance},
    {5, CardKind::CritDamage}, {6, CardKind::AttackSpeed}, {7, CardKind::Resupply},
    {14, CardKind::Weapon2},   {15, CardKind::Weapon3},    {16, CardKind::Weapon4}};

/// Weapons by what they add while ammunition is scarce: the shell and the laser hit several
/// monsters per shot, the machine gun only spends ammunition faster.
float WeaponWorth(CardKind kind, int ammo) {
    float plenty = 1.0f - AmmoWeight(ammo);
    if (kind == CardKind::Weapon2) return 45;
    if (kind == CardKind::Weapon4) return 40;
    return 20 + 20 * plenty;
}

/// Whether content is format with a whole number in place of "{0}"; the number goes to value.
bool Matches(const std::string& content, const std::string& format, int& value) {
    size_t hole = format.find("{0}");
    if (hole == std::string::npos) return content == format;
    std::string prefix = format.substr(0, hole), suffix = format.substr(hole + 3);
    if (content.size() <= prefix.size() + suffix.size() || content.compare(0, prefix.size(), prefix) != 0 ||
        content.compare(content.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const char* first = content.data() + prefix.size();
    const char* last = content.data() + content.size() - suffix.size();
    auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

} // namespace

CardRead ReadCard(const WeaponOption& option) {
    const ConfigModel& config = Context::Interface().GetModel<ConfigModel>();
    for (auto [id, kind] : CardTexts) {
        int value = 0;
        if (std::optional<std::string> format = config.GetLangs(id);
            format && Matches(option.content, *format, value))
            return {kind, value};
    }
    return {};
}

float CardWorth(const CardRead& card, float hpShare, int ammo) {
    Context& context = Context::Interface();
    const FightModel& fight = context.GetModel<FightModel>();
    const PlayerSystem& player = context.GetSystem<PlayerSystem>();
    float v = float(card.value);
    // Percent gains in damage per ammunition, stream speed or health.
    float chance = (player.Crt() + fight.AddCrt.Value()) / 100;
    float critBonus = (player.CrtDamage() + fight.AddCrtDamage.Value()) / 100;
    float critFactor = 1 + chance * critBonus;
    switch (card.kind) {
    case CardKind::Recovery: {
        float healed = std::min(v, 100 * (1 - hpShare));
        return healed * (hpShare < 0.5f ? 1.5f : 0.25f);
    }
    case CardKind::Attack:
        return 100 * v / (100 + fight.AddAtk.Value());
    case CardKind::CritChance:
        return 100 * (v / 100 * critBonus) / critFactor;
    case CardKind::CritDamage:
        return 100 * (chance * v / 100) / critFactor;
    case CardKind::AttackSpeed: {
        float speed = fight.AddAtkSpeed.Value();
        return 100 *
               (PlayerController::StreamInterval(speed) / PlayerController::StreamInterval(speed + v) - 1);
    }
    case CardKind::Resupply:
        return v / 10 * AmmoWeight(ammo);
    case CardKind::Weapon2:
    case CardKind::Weapon3:
    case CardKind::Weapon4:
        return WeaponWorth(card.kind, ammo);
    case CardKind::Unknown:
        return 0;
    }
    return 0;
}

std::array<const WeaponOption*, 3> DealtOptions(const CardChoose& panel) {
    return {&panel.card_1BtnAction, &panel.card_2BtnAction, &panel.card_3BtnAction};
}

int PickCard(const std::array<const WeaponOption*, 3>& options, float hpShare, int ammo) {
    int best = 0;
    float bestWorth = -1;
    for (int k = 0; k < 3; ++k) {
        float worth = CardWorth(ReadCard(*options[k]), hpShare, ammo);
        if (worth > bestWorth) {
            best = k;
            bestWorth = worth;
        }
    }
    return best;
}

} // namespace zc
