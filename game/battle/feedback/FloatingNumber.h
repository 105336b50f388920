// The look of a floating damage number: each time the pool shows it, its label (a
// child, so the pool's own rise of the root is untouched) lands at the next spot of a
// spiral around the hit, so numbers in a burst spread out instead of stacking,
// punches in from small to big, and shrinks away at the end of its showing.
#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace zc {

class FloatingNumber : public Component {
  public:
    glm::vec2 scatter{2.0f, 1.4f}; ///< the label lands within this ellipse around the hit, world units
    float punch = 1.5f;            ///< peak scale of the punch
    float punchTime = 0.2f;        ///< seconds from appearing to resting at scale 1
    float showTime = 0.6f;         ///< how long the pool shows a number (its rise)
    float shrinkTime = 0.2f;       ///< the last seconds of it, shrinking to half size

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    /// The offset of the n-th number shown: successive ones turn by the golden angle and
    /// step outwards, so any few in a row sit well apart.
    static glm::vec2 SpotOf(unsigned n, glm::vec2 scatter);

  private:
    float ScaleAt(float age) const;

    GameObjectRef label_;
    float age_ = 0;
};

} // namespace zc
