// World shape of a box collider: its four corners carried through the world transform.
#include "engine/physics/BoxCollider2D.h"

#include "engine/scene/Transform.h"

namespace zc {

Shape2D BoxCollider2D::WorldShape() const {
    glm::mat4 localToWorld = GetTransform().LocalToWorld();
    glm::vec2 half = size * 0.5f;
    const glm::vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::array<glm::vec2, 4> corners;
    for (size_t i = 0; i < 4; ++i) {
        corners[i] = glm::vec2(localToWorld * glm::vec4(offset + signs[i] * half, 0, 1));
    }
    return Shape2D::Quad(corners);
}

} // namespace zc
