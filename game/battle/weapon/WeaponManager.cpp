// Weapon firing order.
#include "game/battle/weapon/WeaponManager.h"

#include "game/battle/weapon/BaseWeapon.h"

namespace zc {

// Lets the weapons draw on the same ammunition in list order, so earlier ones get the last units;
// references that no longer resolve are skipped.
void WeaponManager::Update() {
    for (const ComponentRef<BaseWeapon>& weapon : weapons)
        if (BaseWeapon* w = weapon.Get()) w->Shot();
}

} // namespace zc
