// A simple fall: speeds up under gravity each frame and stops on a ground line.
#pragma once

#include "engine/scene/Component.h"

namespace zc {

class GravitySimulator : public Component {
public:
    float gravity = -9.81f; ///< units/s²
    float verticalVelocity = 0;
    float groundY = 0;

    void Update() override;
};

} // namespace zc
