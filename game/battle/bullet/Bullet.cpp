// Homing bullet.
#include "game/battle/bullet/Bullet.h"

#include "game/battle/Body.h"
#include "game/model/FightModel.h"
#include "game/system/PlayerSystem.h"

namespace zc {

// Fly returns ReachedPoint only once the target is gone, so a shot either deals damage or gives
// its unit back, not both.
void Bullet::Update() {
    switch (Fly()) {
    case Flight::ReachedPoint:
        GetGameObject().SetActive(false);
        MissBody(GetTransform().Position());
        break;
    case Flight::ReachedTarget:
        Harm();
        break;
    case Flight::Flying:
        break;
    }
}

void Bullet::Harm() {
    Body* body = target ? target->GetComponent<Body>() : nullptr;
    // The bullet stays active here; its next Fly heads for vec3 and ends as a miss, which refunds
    // the unit.
    if (!body) {
        target = nullptr; // a dying boss has lost its Body: fly on to vec3
        return;
    }
    // Damage is read at impact, not at firing, so a change during flight counts.
    body->TakeDamage(GetSystem<PlayerSystem>().Damage());
    GetGameObject().SetActive(false);
}

void Bullet::MissBody(glm::vec3) {
    auto& count = GetModel<FightModel>().BulletCount;
    count.Set(count.Value() + 1);
}

void Bullet::OnTriggerEnter2D(Collider2D&) {
    if (OpenCol) Harm();
}

} // namespace zc
