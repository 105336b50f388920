// A pulsing hint: from its creation the object's scale swings between 1 and
// scaleSize, a second each way, for ever.
#pragma once

#include "engine/scene/Component.h"

namespace zc {

class Scaletip : public Component {
public:
    float scaleSize = 1.5f;

    /// Starts from scale 1, whatever the template set.
    void Awake() override;
};

} // namespace zc
