// Runs every weapon's firing step each frame, in the order the template lists them.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zc {

class BaseWeapon;

class WeaponManager : public Component {
public:
    std::vector<ComponentRef<BaseWeapon>> weapons;

    void Update() override;
};

} // namespace zc
