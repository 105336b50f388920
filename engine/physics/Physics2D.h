// Queries against the current scene's physics world, for game code that has no
// world at hand. With no world in the scene they find nothing.
#pragma once

#include "engine/physics/PhysicsWorld.h"

namespace zc::Physics2D {

std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius, int32_t layerMask = AllLayers);
std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                     float distance = std::numeric_limits<float>::infinity(),
                                     int32_t layerMask = AllLayers);

} // namespace zc::Physics2D
