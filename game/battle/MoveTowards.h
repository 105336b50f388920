// A straight step toward a point that never overshoots it.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace zc {

/// Lands on `to` when it is no farther than maxDistance (or already there).
inline glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxDistance) {
    glm::vec3 delta = to - from;
    float distance = glm::length(delta);
    if (distance == 0 || distance <= maxDistance) return to;
    return from + delta / distance * maxDistance;
}

} // namespace zc
