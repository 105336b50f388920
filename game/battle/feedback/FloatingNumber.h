// The look of a floating damage number. Each time the pool shows one, its label (a
// child, so the pool's own rise of the root is untouched) moves to one of nine spots
// around the hit (a 3 x 3 grid of cells the label's own size): the first, from a
// turning choice, where it covers no number still showing, else where it covers
// least. A burst of hits, an explosion's three at once included, so fans out instead
// of stacking into one unreadable figure. It punches in from small to big and
// shrinks away at the end of its showing.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace zc {

class TextRenderer;

class FloatingNumber : public Component {
public:
    float spacing = 1.1f;    ///< spots stand this many label sizes apart (the middle one over the hit)
    float punch = 1.5f;      ///< peak scale of the punch
    float punchTime = 0.2f;  ///< seconds from appearing to resting at scale 1
    float showTime = 0.6f;   ///< how long the pool shows a number (its rise)
    float shrinkTime = 0.2f; ///< the last seconds of it, shrinking to half size

    static constexpr unsigned Spots = 9;
    /// The label's offset at spot n (taken modulo Spots): each next spot is in another
    /// column and another row.
    glm::vec2 SpotOf(unsigned n) const;

    struct Box {
        glm::vec2 min, max;
    };
    /// Where the label covers when centred at `centre`, at rest (world units).
    Box BoxAt(glm::vec2 centre) const;
    /// The label's box where it stands now; false until it is placed.
    bool Covers(Box& box) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// Chooses the spot: the pool sets the text and the place before the first frame.
    void Place();
    float ScaleAt(float age) const;

    GameObjectRef label_;
    ComponentRef<TextRenderer> text_;
    float age_ = 0;
    bool placed_ = false;
};

} // namespace zc
