// Battle state: its start values and its dump.
#include "game/model/FightModel.h"

#include "engine/scene/GameObject.h"

namespace zc {

// Sets the battle state's start values and turns the state into JSON for inspection. Dump reads
// the observables at the moment of the call and writes weapon types as names through
// WeaponTypeName.
const char* WeaponTypeName(FightModel::WeaponType type) {
    static constexpr const char* names[] = {"Weapon_1", "Weapon_2", "Weapon_3", "Weapon_4"};
    // The enumerator's number is the index, so the names must stay in enumerator order and a new
    // type needs a new entry.
    return names[static_cast<int>(type)];
}

void FightModel::OnInit() {
    // Only these two values are assigned here; the others keep what their observables were
    // constructed with.
    BulletCount = 0;
    unlockWeaponCount = 1;
}

nlohmann::json FightModel::Dump() const {
    // Null when no level object is set or it has been destroyed; the dump then writes JSON null
    // instead of a name.
    const GameObject* level = LevelGameObject.Value().Get();
    return {{"BulletCount", BulletCount.Value()},
            {"unlockWeaponCount", unlockWeaponCount.Value()},
            {"RandomWeapon", WeaponTypeName(RandomWeapon)},
            {"TreasureWeapon", WeaponTypeName(TreasureWeapon)},
            {"NowWave", NowWave.Value()},
            {"RefreshCount", RefreshCount.Value()},
            {"CheckAllCount", CheckAllCount.Value()},
            {"DefeatBol", DefeatBol.Value()},
            {"EnemyAtk", EnemyAtk.Value()},
            {"EnemyAtkMax", EnemyAtkMax.Value()},
            {"BossAtk", BossAtk.Value()},
            {"Hp", Hp.Value()},
            {"AddAtk", AddAtk.Value()},
            {"AddAtkSpeed", AddAtkSpeed.Value()},
            {"AddCrt", AddCrt.Value()},
            {"AddCrtDamage", AddCrtDamage.Value()},
            {"StreamProgressForLevel", StreamProgressForLevel.Value()},
            {"ReviveCount", ReviveCount.Value()},
            {"PAGEUP", PAGEUP.Value()},
            {"LevelGameObject", level ? nlohmann::json(level->Name()) : nlohmann::json()}};
}

} // namespace zc
