// Bodies join the scene's physics world while enabled.
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace zc {

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorldOf(*this)) world->Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorldOf(*this)) world->Remove(*this);
}

} // namespace zc
