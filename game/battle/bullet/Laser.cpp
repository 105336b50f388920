// Laser: a ray along its muzzle when the pool hands it out.
#include "game/battle/bullet/Laser.h"

#include "engine/physics/PhysicsWorld.h"
#include "game/battle/RoundHalfEven.h"
#include "game/battle/bullet/PooledEffect.h"
#include "game/battle/bullet/Strike.h"
#include "game/system/PlayerSystem.h"

namespace zc {

namespace {
constexpr int MaxStruck = 5;
constexpr float Reach = 100;
/// Room for the colliders one ray crosses (ten at most in the busiest battles).
constexpr size_t ReservedHits = 32;
} // namespace

Laser::Laser() {
    rayHits_.reserve(ReservedHits);
    hit_.reserve(ReservedHits);
}

void Laser::OnEnable() {
    ReplayEffect(GetGameObject());
    PhysicsWorld* world = SyncedPhysicsWorld();
    if (!world) return;
    Transform& t = GetTransform();
    glm::vec3 p = t.Position();
    glm::vec3 dir = t.Right();
    if (dir.x == 0 && dir.y == 0) return; // turned out of the plane: no line to strike along
    hit_.clear();
    world->RaycastAll({p.x, p.y}, {dir.x, dir.y}, Reach, layerMask, rayHits_);
    // Keeps the order RaycastAll reports, which decides who falls within the limit.
    for (const RaycastHit2D& h : rayHits_) {
        hit_.push_back(h.collider);
    }
    // At 12 damage this is 8.4, rounded to 8.
    StrikeBodies(hit_, MaxStruck, RoundHalfEven(0.7f * GetSystem<PlayerSystem>().Damage()));
}

} // namespace zc
