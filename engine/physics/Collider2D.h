// The base of 2D colliders: a shape on the object's physics layer that takes part
// in trigger contacts and queries while it is active and enabled.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/physics/Shape2D.h"
#include "engine/scene/Component.h"

namespace zc {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    /// A pair reports OnTriggerEnter2D when at least one of its colliders is a trigger.
    bool isTrigger = true;
    /// Shape centre in the object's local space.
    glm::vec2 offset{0, 0};

    /// The shape in world space now (XY projection of the object's world transform).
    virtual Shape2D WorldShape() const = 0;
    /// The body on this object or its nearest ancestor, if any.
    Rigidbody2D* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void ForgetBody() { bodyStamp_ = 0; }
    /// Set by the world while registered: a fresh number for every enabling, 0 while off.
    uint64_t activation_ = 0;
    uint32_t slot_ = 0; // the world's record of it while registered
    /// The world's answer to AttachedRigidbody among the bodies in play, cached while the
    /// hierarchy keeps bodyStamp_'s version; the world clears the stamp when a body above changes.
    const Rigidbody2D* body_ = nullptr;
    uint64_t bodyStamp_ = 0;
};

} // namespace zc
