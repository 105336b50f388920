// Query forwarding to the current scene's physics world.
#include "engine/physics/Physics2D.h"

namespace zc::Physics2D {

namespace {

// Looks the world up afresh on every call and keeps no pointer to it, so queries follow a change
// of scene. No scene and a scene without a PhysicsWorld both give null, which the two queries turn
// into an empty vector.
PhysicsWorld* CurrentWorld() {
    Scene* scene = Scene::Current();
    return scene ? scene->GetSystem<PhysicsWorld>() : nullptr;
}

} // namespace

std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius, int32_t layerMask) {
    PhysicsWorld* world = CurrentWorld();
    return world ? world->OverlapCircleAll(center, radius, layerMask) : std::vector<Collider2D*>{};
}

std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                     int32_t layerMask) {
    PhysicsWorld* world = CurrentWorld();
    return world ? world->RaycastAll(origin, direction, distance, layerMask) : std::vector<RaycastHit2D>{};
}

} // namespace zc::Physics2D
