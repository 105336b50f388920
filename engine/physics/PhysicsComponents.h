// Template registration of the physics components.
#pragma once

namespace zc {

/// Registers colliders, bodies and paths with the template loader; the app calls it once.
void RegisterPhysicsComponents();

} // namespace zc
