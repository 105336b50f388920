// Passes the end of the head's death animation to the path controller.
#pragma once

#include "game/frame/BaseController.h"

namespace zc {

class EnemyDie : public BaseController {
public:
    /// Ends the wave: the scene's path controller's DestroyQC.
    void Die();

    bool OnAnimationEvent(std::string_view name) override;
};

} // namespace zc
