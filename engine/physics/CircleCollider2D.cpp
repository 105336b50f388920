// World shape of a circle collider.
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace zc {

Shape2D CircleCollider2D::WorldShape() const {
    const Transform& transform = GetTransform();
    glm::vec3 center = transform.TransformPoint(glm::vec3(offset, 0));
    glm::vec3 scale = transform.LossyScale();
    return Shape2D::Circle(glm::vec2(center), radius * std::max(std::abs(scale.x), std::abs(scale.y)));
}

} // namespace zc
