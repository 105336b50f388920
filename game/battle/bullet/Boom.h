// An explosion: strikes up to three segments around it each time the pool hands
// it out, plays its sound, and frees itself when its animation ends.
#pragma once

#include <cstdint>

#include "game/frame/BaseController.h"

namespace zc {

class Boom : public BaseController {
  public:
    float radius = 5;       ///< world units
    int32_t layerMask = -1; ///< layers it hits

    /// Frees the explosion; called at the end of its animation.
    void AniEnd();

    void OnEnable() override;
    bool OnAnimationEvent(std::string_view name) override;
};

} // namespace zc
