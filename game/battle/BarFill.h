// Draws a slider in the world: stretches a sliced fill sprite from the bar's left
// edge to the slider's value (world bars have no canvas to lay out a fill rect).
#pragma once

#include "engine/scene/Component.h"

namespace zc {

class Slider;
class SpriteRenderer;

class BarFill : public Component {
public:
    ComponentRef<Slider> slider;       ///< none: the slider on this object
    ComponentRef<SpriteRenderer> fill; ///< a sliced sprite centred on the bar
    float width = 2;                   ///< world units at a full bar

    void LateUpdate() override;
};

} // namespace zc
