// A back-and-forth glide: each time it is enabled the object moves to the x of one
// marker in 2 seconds, then sweeps between the markers for ever.
#pragma once

#include "engine/scene/Component.h"

namespace zc {

class MoveSelf : public Component {
public:
    GameObjectRef leftTop;
    GameObjectRef RightTop;
    /// Seconds per sweep from one marker to the other.
    float speed = 5;

    static constexpr float ApproachSeconds = 2;

    /// A second enabling starts a second pair of tweens on the object (the first ones go on).
    void OnEnable() override;
};

} // namespace zc
