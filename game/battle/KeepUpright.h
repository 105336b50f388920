// Keeps a child (an attack bar and its caption) level and unmirrored at a fixed
// world offset from its parent, however the parent turns along its path.
#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace zc {

class KeepUpright : public Component {
public:
    glm::vec3 offset{0, -1.4f, 0}; ///< world units from the parent's position

    void LateUpdate() override;
};

} // namespace zc
