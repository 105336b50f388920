// Look rotation for path followers, robust for degenerate directions.
#include "game/battle/PathFacing.h"

#include "engine/scene/Transform.h"

namespace zc {

namespace {
constexpr float ParallelEpsilon = 1e-6f; // squared length of up x forward below which they are parallel
constexpr float ZeroEpsilon = 1e-20f;    // squared length below which there is no direction at all
} // namespace

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    if (!(glm::dot(forward, forward) > ZeroEpsilon)) return glm::quat(1, 0, 0, 0); // also NaN
    glm::vec3 z = glm::normalize(forward);
    glm::vec3 x = glm::cross(up, z);
    // Forward along the up hint: take the right vector that a slightly rightward heading would give,
    // so a path turning straight down keeps the pose of its neighbours on that side.
    if (glm::dot(x, x) < ParallelEpsilon) x = glm::vec3(0, 0, -1);
    x = glm::normalize(x);
    glm::vec3 y = glm::cross(z, x);
    return glm::quat_cast(glm::mat3(x, y, z));
}

glm::quat PathFacing(glm::vec3 tangent) {
    static const glm::quat quarterTurnY = EulerToQuat({0, 90, 0});
    return LookRotation(tangent) * quarterTurnY;
}

} // namespace zc
