// Area and line strikes.
#include "game/battle/bullet/Strike.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "game/battle/Body.h"

namespace zc {

// Lets a weapon query current positions and then deal its damage: it takes the world here, runs
// its query and hands the result to StrikeBodies.
PhysicsWorld* SyncedPhysicsWorld() {
    Scene* scene = Scene::Current();
    PhysicsWorld* world = scene ? scene->GetSystem<PhysicsWorld>() : nullptr;
    if (world) world->SyncTransforms();
    return world;
}

int StrikeBodies(const std::vector<Collider2D*>& colliders, int limit, float damage) {
    int struck = 0;
    for (Collider2D* collider : colliders) {
        if (struck >= limit) break;
        Body* body = collider->GetComponent<Body>();
        // Does not use up the limit: a wall listed before three bodies still leaves all three
        // struck.
        if (!body) continue;
        body->TakeDamage(damage);
        ++struck;
    }
    return struck;
}

} // namespace zc
