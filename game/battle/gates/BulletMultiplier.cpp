// Multiplier gate.
#include "game/battle/gates/BulletMultiplier.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextRenderer.h"
#include "game/battle/bullet/Water.h"
#include "game/battle/gates/GatePulse.h"
#include "game/system/ObjectPool.h"

namespace zc {

void BulletMultiplier::Start() {
    SetGateLabel(NeedBulletCount_text.Get(), "x", multiple);
}

void BulletMultiplier::OnTriggerEnter2D(Collider2D& other) {
    GameObject& drop = other.GetGameObject();
    Water* water = drop.GetComponent<Water>();
    // Copies carry copy = false, so a drop is multiplied once per gate and never again as a copy.
    if (!IsDrop(drop) || !water || !water->copy) return;
    ObjectPool& pool = GetSystem<ObjectPool>();
    const Transform& from = drop.GetTransform();
    for (int i = 1; i < multiple; ++i) {
        glm::vec3 pos = from.Position() + glm::vec3(1, 0, 0) * Random::Range(-0.1f, 0.1f);
        if (GameObject* copy = pool.GetBullet<Water>("Water", pos, from.Rotation()))
            copy->GetComponent<Water>()->copy = false;
    }
    PlayGatePulse(GetGameObject(), tween);
}

} // namespace zc
