// World shape of a circle collider.
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace zc {

Shape2D CircleCollider2D::WorldShape() const {
    const Transform& transform = GetTransform();
    // The cached world matrix applied in place (what TransformPoint does, without the call).
    glm::vec2 center(transform.LocalToWorld() * glm::vec4(offset, 0, 1));
    glm::vec3 scale = transform.LossyScale();
    return Shape2D::Circle(center, radius * std::max(std::abs(scale.x), std::abs(scale.y)));
}

} // namespace zc
