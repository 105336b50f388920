// The recovery strip: every drop that reaches it becomes one unit of ammunition.
#pragma once

#include "game/frame/BaseController.h"

namespace zc {

class BulletRecovery : public BaseController {
public:
    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace zc
