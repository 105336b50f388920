// Field tables of the physics components, named as in templates.
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SplinePath.h"
#include "engine/scene/ComponentRegistry.h"

namespace zc {

// Binds the names written in templates to enum values and member pointers, one field table per
// concrete component type, so a C++ member can be renamed freely while changing a string breaks
// the templates that use it.
void RegisterPhysicsComponents() {
    RegisterEnumNames<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic},
                                        {"Kinematic", RigidbodyType2D::Kinematic},
                                        {"Static", RigidbodyType2D::Static}});
    // The offset and isTrigger members live in Collider2D, yet both collider tables list them.
    // Fields such as activation_ and slot_ are absent: PhysicsWorld::Add assigns them when the
    // collider registers.
    Reflect<CircleCollider2D>("CircleCollider2D")
        .Field("radius", &CircleCollider2D::radius)
        .Field("offset", &Collider2D::offset)
        .Field("isTrigger", &Collider2D::isTrigger);
    Reflect<BoxCollider2D>("BoxCollider2D")
        .Field("size", &BoxCollider2D::size)
        .Field("offset", &Collider2D::offset)
        .Field("isTrigger", &Collider2D::isTrigger);
    Reflect<Rigidbody2D>("Rigidbody2D")
        .Field("bodyType", &Rigidbody2D::bodyType)
        .Field("velocity", &Rigidbody2D::velocity)
        .Field("gravityScale", &Rigidbody2D::gravityScale);
    Reflect<SplinePath>("SplinePath").Field("points", &SplinePath::points);
}

} // namespace zc
