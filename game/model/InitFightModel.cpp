// Stat derivation and battle reset, in the order the battle's listeners expect.
#include "game/model/InitFightModel.h"

#include "game/model/FightModel.h"
#include "game/system/MonsterSystem.h"
#include "game/system/PlayerSystem.h"

namespace zc {

// Derives the hero's and the monsters' stats for the chosen level first and then puts the battle
// state back to its starting values, because the reset takes one of them from the fresh hero
// stats.
void InitFightModel::OnExecute() {
    PlayerSystem& player = GetSystem<PlayerSystem>();
    player.InitPlayer();
    GetSystem<MonsterSystem>().InitMonster();

    FightModel& fight = GetModel<FightModel>();
    fight.BulletCount = 0;
    fight.unlockWeaponCount = 1;
    fight.TreasureWeapon = FightModel::WeaponType::Weapon_1;
    fight.NowWave = 1;
    fight.RefreshCount = 3;
    fight.CheckAllCount = 1;
    fight.ReviveCount = 3;
    fight.StreamProgressForLevel = 0;
    fight.PAGEUP = 0;
    fight.DefeatBol = false;
    // InitPlayer has to run before this read, or the battle would start with health derived for an
    // earlier hero or level.
    fight.Hp = player.Hp();
    fight.AddAtk = 0;
    fight.AddAtkSpeed = 0;
    fight.AddCrt = 0;
    fight.AddCrtDamage = 0;
}

} // namespace zc
