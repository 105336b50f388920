// Unlock gate.
#include "game/battle/gates/BulletUnlockWeapon.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "game/battle/gates/GatePulse.h"
#include "game/battle/hud/BulletCountUI.h"

namespace zc {

// Lets the first drop start the HUD's unlock flight and then switches the gate off.
void BulletUnlockWeapon::OnTriggerEnter2D(Collider2D& other) {
    GameObject& drop = other.GetGameObject();
    if (!IsDrop(drop) || isWeaponUnlocked) return;
    // Set before the flight starts: a further drop reported to this gate returns above, so it
    // cannot unlock a second weapon.
    isWeaponUnlocked = true;
    drop.SetActive(false);
    if (BulletCountUI* hud = FindObjectOfType<BulletCountUI>()) hud->UnlockWeapon();
    GetGameObject().SetActive(false);
}

} // namespace zc
