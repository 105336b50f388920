// The base of every weapon projectile: what it flies at and where that stood
// when it was fired, and the homing flight that bullets and shells share.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "game/frame/BaseController.h"

namespace zc {

class Body;

class BaseBullet : public BaseController {
public:
    GameObjectRef target;
    glm::vec3 vec3{0, 0, 0}; ///< the target's position at the moment of firing
    /// The target is gone. Init sets it afresh, so a projectile taken again from its pool cannot
    /// act on a contact before its first flight with what it knew in its last use.
    bool OpenCol = false;

    /// Called by the weapon right after taking the projectile from the pool.
    virtual void Init(GameObject* newTarget);

protected:
    /// The target's segment health and its life at firing: a segment its pool has retired
    /// since counts as gone, like a destroyed one.
    ComponentRef<Body> targetBody;
    uint32_t targetLife = 0;
    uint64_t targetInPlayAt = NotSeen; ///< Body::Retirements when the target was last seen in play
    static constexpr uint64_t NotSeen = UINT64_MAX;

    enum class Flight { Flying, ReachedPoint, ReachedTarget };
    /// One frame of homing at 5 units/s: toward the target, or toward vec3 once it is gone
    /// (OpenCol tells which). Distances are 3D.
    Flight Fly();
};

} // namespace zc
