// Coins flying from where a reward was shown to the coin counter, one after another
// along a curve, each landing with a clink. The coins are made from a template on the
// first flight and reused; a new flight restarts them.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/frame/BaseController.h"

namespace zc {

class CoinFlight : public BaseController {
public:
    std::string coin; ///< template of one coin (a UI image)
    int count = 8;
    float flightTime = 0.55f; ///< seconds per coin, unscaled
    float stagger = 0.07f;    ///< seconds between two coins leaving
    std::string landSound = "Coin_land";

    /// From and to are points of the canvas (origin at its centre).
    void Fly(glm::vec2 from, glm::vec2 to);
    bool Playing() const { return age_ < stagger * float(count - 1) + flightTime; }

    void Update() override;

private:
    struct Coin {
        GameObjectRef object;
        glm::vec2 bend{0};
        bool landed = true;
    };

    std::vector<Coin> coins_;
    glm::vec2 from_{0}, to_{0};
    float age_ = 1e9f;
};

} // namespace zc
