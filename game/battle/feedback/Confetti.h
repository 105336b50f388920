// Confetti over the panels: pieces thrown up from both lower corners of the screen,
// tumbling and drifting down, fading before they leave. The pieces are made from a
// template on the first throw and reused.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace zc {

class Confetti : public Component {
public:
    std::string piece; ///< template of one piece (a UI image)
    int count = 80;
    float duration = 2.6f;     ///< seconds, unscaled
    float gravity = 1500;      ///< canvas units per second squared
    float launchSpeed = 2300;  ///< canvas units per second
    std::vector<Color> colors; ///< each piece takes one in turn

    void Throw();
    bool Playing() const { return age_ < duration; }

    void Update() override;

private:
    struct Piece {
        GameObjectRef object;
        glm::vec2 position{0}, velocity{0};
        float angle = 0, spin = 0, flutter = 0;
    };
    void Place(Piece& p, float alpha) const;

    std::vector<Piece> pieces_;
    float age_ = 1e9f;
};

} // namespace zc
