// Template names and fields of the physics components and the path.
#pragma once

namespace zc {

/// Registers SplinePath, CircleCollider2D, BoxCollider2D and Rigidbody2D with the template loader.
void RegisterPhysicsComponents();

} // namespace zc
