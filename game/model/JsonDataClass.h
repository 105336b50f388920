// The records of the three configuration files, mapped by member name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace zc {

/// One row of "JsonData/HeroProperty": a hero, addressed by its position in the table.
struct HeroProperty {
    int name = 0;  ///< id of the hero's name in the text table
    float exp = 0; ///< upgrade price factor: an upgrade costs exp × current level coins
    float Hp = 0;  ///< health at level 1
    float HpIncrease = 0;
    float Damage = 0; ///< damage per hit at level 1
    float DamageIncrease = 0;
    float AtkSpeed = 0;
    float HpBonus = 0;
    float DamageBonus = 0;
    float AtkSpeedBonus = 0;
    float CrtChance = 0;      ///< percent
    float CrtDamageBonus = 0; ///< percent of extra damage on a critical hit
    float AddDamageBonus = 0;
    int UnlockNeedCoin = 0;
};

/// "JsonData/MonsterProperty": how the monsters scale with the level step.
struct MonsterProperty {
    float Hp = 0;
    float HpIncrease = 0;
    float HpIncreaseBoss = 0;
    float Damage = 0;
    float DamageIncrease = 0;
    float DamageIncreaseBoss = 0;
    float AtkSpeed = 0;
    float MoveSpeed = 0;
    int Count = 0;
    int CountIncrease = 0;
};

struct LangC {
    std::string China;
    std::string Engle;
};

/// One row of "JsonData/Langs"; the text with id k is the row at position k.
struct Lang {
    int id = 0;
    LangC langC;
};

// Readers: each fills its output and returns none, or returns what is wrong
// ("member 'Hp' of element 2 must be a number"). Members the game does not use may be missing.
std::optional<std::string> ReadHeroProperties(const nlohmann::json& json, std::vector<HeroProperty>& out);
std::optional<std::string> ReadMonsterProperty(const nlohmann::json& json, MonsterProperty& out);
std::optional<std::string> ReadLangs(const nlohmann::json& json, std::vector<Lang>& out);

} // namespace zc
