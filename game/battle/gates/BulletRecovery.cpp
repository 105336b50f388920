// Recovery strip.
#include "game/battle/gates/BulletRecovery.h"

#include "engine/physics/Collider2D.h"
#include "game/battle/gates/GatePulse.h"
#include "game/model/FightModel.h"

namespace zc {

// Ignores colliders that are not drops, deactivates the drop and raises BulletCount through its
// Observable, which the HUD's ammunition label listens to.
void BulletRecovery::OnTriggerEnter2D(Collider2D& other) {
    GameObject& drop = other.GetGameObject();
    if (!IsDrop(drop)) return;
    drop.SetActive(false); // back to the pool
    Observable<int>& count = GetModel<FightModel>().BulletCount;
    count = count.Value() + 1;
}

} // namespace zc
