// The state of the battle in progress, shared by every battle component through its observable values.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Architecture.h"
#include "engine/core/Observable.h"
#include "engine/scene/Handle.h"

namespace zc {

class FightModel : public IModel {
public:
    enum class WeaponType { Weapon_1 = 0, Weapon_2 = 1, Weapon_3 = 2, Weapon_4 = 3 };

    Observable<int> BulletCount;           ///< ammunition; each shot spends 1
    Observable<int> unlockWeaponCount;     ///< weapon slots in use
    Observable<WeaponType> RandomWeapon;   ///< what the unlock gate gives in this battle
    Observable<WeaponType> TreasureWeapon; ///< won from a card; Weapon_1 means none
    Observable<int> NowWave;               ///< current wave, from 1
    Observable<int> RefreshCount;          ///< card re-rolls left
    Observable<int> CheckAllCount;         ///< take-all uses left
    Observable<bool> DefeatBol;            ///< the last battle ended in defeat
    Observable<float> EnemyAtk;            ///< the chain's next strike
    Observable<float> EnemyAtkMax;         ///< the chain's strike at full strength this wave
    Observable<float> BossAtk;
    Observable<float> Hp;     ///< hero's current health
    Observable<float> AddAtk; ///< card bonuses, percent
    Observable<float> AddAtkSpeed;
    Observable<float> AddCrt;
    Observable<float> AddCrtDamage;
    Observable<float> StreamProgressForLevel; ///< share of the level's enemies destroyed, 0..1
    Observable<float> ReviveCount;
    Observable<float> PAGEUP; ///< shield seconds after a revive
    /// The battle's level object, set by the level entry; not reset between battles.
    Observable<GameObjectRef> LevelGameObject;

    nlohmann::json Dump() const;

protected:
    void OnInit() override;
};

/// "Weapon_1".."Weapon_4".
const char* WeaponTypeName(FightModel::WeaponType type);

} // namespace zc
