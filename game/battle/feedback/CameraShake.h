// Camera shake as decaying "trauma": events add trauma (capped at 1), it drains at a
// steady rate, and the offset grows with its square, so small knocks stay gentle and
// big ones settle quickly. The offset follows smooth noise, never a fixed pattern.
#pragma once

#include <glm/vec2.hpp>

namespace zc {

class CameraShake {
public:
    float maxOffset = 0.8f; ///< world units at full trauma
    float decay = 1.6f;     ///< trauma lost per second
    float frequency = 22;   ///< noise speed, cycles per second

    void Add(float trauma);
    /// Advances by dt seconds and returns the view offset for this frame.
    glm::vec2 Step(float dt);
    float Trauma() const { return trauma_; }

private:
    float trauma_ = 0;
    float clock_ = 0;
};

} // namespace zc
