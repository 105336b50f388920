// Homing flight shared by bullets and rocket shells.
#include "game/battle/bullet/BaseBullet.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "game/battle/Body.h"
#include "game/battle/MoveTowards.h"

namespace zc {

namespace {
constexpr float Speed = 5;
constexpr float MissDistance = 0.1f;
constexpr float HitDistance = 0.01f;
} // namespace

void BaseBullet::Init(GameObject* newTarget) {
    target = newTarget;
    Body* body = newTarget ? newTarget->GetComponent<Body>() : nullptr;
    targetBody = body;
    targetLife = body ? body->Life() : 0;
    targetInPlayAt = NotSeen;
    OpenCol = !newTarget;
    if (newTarget) vec3 = newTarget->GetTransform().Position();
}

BaseBullet::Flight BaseBullet::Fly() {
    Transform& t = GetTransform();
    float step = Speed * Time::DeltaTime();
    GameObject* aim = target.Get();
    if (aim && targetInPlayAt != Body::Retirements()) {
        if (const Body* body = targetBody.Get(); body && body->RetiredSince(targetLife)) {
            target = nullptr; // back in its pool: gone, as a destroyed segment would be
            aim = nullptr;
        } else if (Body::RetirementsSettled()) {
            targetInPlayAt = Body::Retirements();
        }
    }
    OpenCol = !aim;
    glm::vec3 goal = aim ? aim->GetTransform().Position() : vec3;
    // Measured from the stepped point: below its pool's identity group the projectile now stands exactly
    // there.
    glm::vec3 next = MoveTowards(t.Position(), goal, step);
    float distance = glm::distance(next, goal); // before the call, so next and goal need not outlive it
    t.SetPosition(next);
    if (!aim) return distance < MissDistance ? Flight::ReachedPoint : Flight::Flying;
    return distance < HitDistance ? Flight::ReachedTarget : Flight::Flying;
}

} // namespace zc
