// A steady spin about the object's own z axis, 50 degrees per second of game time.
#pragma once

#include "engine/scene/Component.h"

namespace zc {

class RotateSelf : public Component {
public:
    static constexpr float DegreesPerSecond = 50;

    void Update() override;
};

} // namespace zc
