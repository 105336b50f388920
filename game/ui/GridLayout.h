// Lays its children out in centred rows of cells (the check-in days), in sibling order;
// children added later, as panels build their rows, are placed on the next late update.
#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace zc {

class GridLayout : public Component {
public:
    glm::vec2 cellSize{200, 200};
    glm::vec2 spacing{20, 20};
    int columns = 3;

    void LateUpdate() override;
    /// Places every child now.
    void Arrange();

private:
    int arranged_ = -1;
};

} // namespace zc
