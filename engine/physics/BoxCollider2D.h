// A box collider; it turns and scales with the object's world transform.
#pragma once

#include "engine/physics/Collider2D.h"

namespace zc {

class BoxCollider2D : public Collider2D {
public:
    /// Local width and height in world units before scaling.
    glm::vec2 size{1, 1};

    Shape2D WorldShape() const override;
};

} // namespace zc
