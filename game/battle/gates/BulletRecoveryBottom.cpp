// Barrier gate.
#include "game/battle/gates/BulletRecoveryBottom.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/TextRenderer.h"
#include "game/battle/gates/GatePulse.h"

namespace zc {

// Counts drops down and switches the gate off when the count reaches zero; Start writes the first
// label and each counted drop rewrites it.
void BulletRecoveryBottom::Start() {
    SetGateLabel(NeedBulletCount_text.Get(), "-", NeedBulletCount);
}

void BulletRecoveryBottom::OnTriggerEnter2D(Collider2D& other) {
    GameObject& drop = other.GetGameObject();
    if (!IsDrop(drop)) return;
    drop.SetActive(false);
    // With the default of 10, the tenth drop makes the count 0.
    if (--NeedBulletCount <= 0) GetGameObject().SetActive(false);
    SetGateLabel(NeedBulletCount_text.Get(), "-", NeedBulletCount);
    PlayGatePulse(GetGameObject(), tween);
}

} // namespace zc
