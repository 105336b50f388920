// The entry component: opens the first panels and carries the W time-scale key.
#pragma once

#include "game/frame/BaseController.h"

namespace zc {

class GameLauncher : public BaseController {
public:
    void Start() override;
    void Update() override;
};

} // namespace zc
