// A circle collider; the radius scales with the larger of the object's x and y scales.
#pragma once

#include "engine/physics/Collider2D.h"

namespace zc {

class CircleCollider2D : public Collider2D {
public:
    /// Local radius in world units before scaling.
    float radius = 0.5f;

    Shape2D WorldShape() const override;
};

} // namespace zc
