// An explosion: strikes up to three segments around it each time the pool hands
// it out, plays its sound, and frees itself when its animation ends.
#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/bullet/PooledEffect.h"
#include "game/frame/BaseController.h"

namespace zc {

class Collider2D;

class Boom : public PooledEffectEnd<BaseController> {
public:
    float radius = 5;       ///< world units
    int32_t layerMask = -1; ///< layers it hits

    Boom();
    void OnEnable() override;

private:
    std::vector<Collider2D*> struck_; // kept between blasts so a blast allocates nothing
};

} // namespace zc
