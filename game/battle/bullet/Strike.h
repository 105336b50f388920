// What explosions and lasers share: the physics world with fresh transforms, and
// striking the first few segments among the colliders a query found.
#pragma once

#include <vector>

namespace zc {

class Collider2D;
class PhysicsWorld;

/// The scene's physics world after a transform sync (segments moved since the last step), or null.
PhysicsWorld* SyncedPhysicsWorld();

/// TakeDamage(damage) on the Body of each collider in order, skipping colliders without one,
/// until `limit` have been struck. Returns how many were struck.
int StrikeBodies(const std::vector<Collider2D*>& colliders, int limit, float damage);

} // namespace zc
