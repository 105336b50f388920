// A 2D body: moves its object by its velocity each fixed step and makes the
// colliders on it and below it able to report trigger contacts.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace zc {

/// Dynamic and Kinematic bodies both move by velocity alone (no forces, no gravity);
/// a Static body never moves and its colliders count as static.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Kinematic;
    /// World units per second.
    glm::vec2 velocity{0, 0};
    /// Kept for templates; this engine applies no gravity.
    float gravityScale = 1;

    bool IsStatic() const { return bodyType == RigidbodyType2D::Static; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    size_t registryIndex_ = 0;
    bool registered_ = false;
};

} // namespace zc
