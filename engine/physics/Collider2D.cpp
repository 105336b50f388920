// Colliders join the scene's physics world while enabled.
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace zc {

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return GetGameObject().GetComponentInParent<Rigidbody2D>();
}

void Collider2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorldOf(*this)) world->Add(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorldOf(*this)) world->Remove(*this);
}

} // namespace zc
