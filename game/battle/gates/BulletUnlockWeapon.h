// The unlock gate: the first drop brings the battle's extra weapon to the hero; then it is gone.
#pragma once

#include "game/frame/BaseController.h"

namespace zc {

class BulletUnlockWeapon : public BaseController {
public:
    bool isWeaponUnlocked = false;

    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace zc
