// An explosion: strikes up to three segments around it each time the pool hands
// it out, plays its sound, and frees itself when its animation ends.
#pragma once

#include <cstdint>
#include <vector>

#include "game/frame/BaseController.h"

namespace zc {

class Collider2D;

class Boom : public BaseController {
  public:
    float radius = 5;       ///< world units
    int32_t layerMask = -1; ///< layers it hits

    /// Frees the explosion; called at the end of its animation.
    void AniEnd();

    void OnEnable() override;
    bool OnAnimationEvent(std::string_view name) override;

  private:
    std::vector<Collider2D*> struck_; // kept between blasts so a blast allocates nothing
};

} // namespace zc
