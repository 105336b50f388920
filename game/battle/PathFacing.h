// How a chain member faces along its path: a look rotation toward the tangent
// (local +z forward, world up as the hint) turned 90 degrees about y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zc {

/// Rotation whose local +z is forward and local +y as close to up as forward allows.
/// Forward parallel to up (or zero) falls back to a fixed right vector; never NaN.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});

/// LookRotation(tangent) x Euler(0, 90, 0): the drawn projection mirrors when moving right, stays upright.
glm::quat PathFacing(glm::vec3 tangent);

} // namespace zc
