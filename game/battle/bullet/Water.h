// A water drop of the hero's stream: falls at the constant speed its template sets;
// `copy` tells the multiplier gates whether it may still be multiplied.
#pragma once

#include "engine/scene/Component.h"

namespace zc {

class Rigidbody2D;

class Water : public Component {
public:
    bool copy = true;          ///< true for a drop released by the hero
    float gravityForce = 0.1f; ///< vertical velocity, units/s (its sign sets the direction)
    ComponentRef<Rigidbody2D> rb;

    void Awake() override;
    void OnEnable() override { copy = true; }
    void FixedUpdate() override;
};

} // namespace zc
