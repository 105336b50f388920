// A bobbing hint: each time it is enabled the object's anchored position starts at
// (0, 176) and its y swings to 120 and back, a second each way, for ever.
#pragma once

#include "engine/scene/Component.h"

namespace zc {

class TweenTip : public Component {
public:
    static constexpr float StartY = 176;
    static constexpr float EndY = 120;

    void OnEnable() override;
};

} // namespace zc
