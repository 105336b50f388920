// A circle collider; the radius scales with the larger of the object's x and y scales.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"

namespace zc {

class CircleCollider2D : public Collider2D {
public:
    /// Local radius in world units before scaling.
    float radius = 0.5f;

    Shape2D WorldShape() const override { return CircleShape(); }

private:
    friend class PhysicsWorld;
    /// The world shape, inline: the physics world reads it for every plain circle each fixed step
    /// without the virtual call.
    Shape2D CircleShape() const {
        const Transform& transform = GetTransform();
        // The cached world matrix applied in place (what TransformPoint does, without the call).
        glm::vec2 center(transform.LocalToWorld() * glm::vec4(offset, 0, 1));
        glm::vec3 scale = transform.LossyScale();
        return Shape2D::Circle(center, radius * std::max(std::abs(scale.x), std::abs(scale.y)));
    }
};

} // namespace zc
