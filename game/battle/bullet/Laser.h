// A laser: strikes up to five segments along its muzzle's direction each time the
// pool hands it out, and frees itself when its animation ends.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "game/battle/bullet/BaseBullet.h"
#include "game/battle/bullet/PooledEffect.h"

namespace zc {

class Collider2D;

class Laser : public PooledEffectEnd<BaseBullet> {
public:
    int32_t layerMask = -1; ///< layers its ray hits

    Laser();
    void OnEnable() override;

private:
    // Kept between shots so a shot allocates nothing.
    std::vector<RaycastHit2D> rayHits_;
    std::vector<Collider2D*> hit_;
};

} // namespace zc
