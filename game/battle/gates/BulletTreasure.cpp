// Treasure gate.
#include "game/battle/gates/BulletTreasure.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/TextRenderer.h"
#include "game/battle/gates/FibonacciIncrementer.h"
#include "game/battle/gates/GatePulse.h"
#include "game/frame/UISystem.h"

namespace zc {

// Counts drops down to a reward and then sets itself a new, larger count. The sequence behind
// those counts is static, so enabling one gate restarts it for all of them.
void BulletTreasure::OnEnable() {
    FibonacciIncrementer::Init();
}

void BulletTreasure::Start() {
    NeedBulletCount = FirstNeed;
    SetGateLabel(NeedBulletCount_text.Get(), "-", NeedBulletCount);
}

void BulletTreasure::OnTriggerEnter2D(Collider2D& other) {
    GameObject& drop = other.GetGameObject();
    if (!IsDrop(drop)) return;
    drop.SetActive(false);
    if (--NeedBulletCount <= 0) {
        // The new need is set before the label is rewritten below, so the first round goes from
        // "-1" straight to "-11" and 0 is not shown.
        NeedBulletCount = FibonacciIncrementer::IncrementFibonacci();
        GetSystem<UISystem>().PushMe("Card", 0);
    }
    SetGateLabel(NeedBulletCount_text.Get(), "-", NeedBulletCount);
    PlayGatePulse(GetGameObject(), tween);
}

} // namespace zc
