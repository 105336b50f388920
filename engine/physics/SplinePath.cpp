// World-space evaluation of a level path.
#include "engine/physics/SplinePath.h"

#include "engine/scene/Transform.h"

namespace zc {

const Spline& SplinePath::WorldSpline() const {
    // Centripetal knots depend on world distances, so the curve is built from the
    // transformed points rather than by transforming a local curve.
    glm::mat4 localToWorld = GetTransform().LocalToWorld();
    if (!built_ || localToWorld != builtFor_ || points != builtFrom_) {
        std::vector<glm::vec3> world;
        world.reserve(points.size());
        for (glm::vec3 p : points)
            world.push_back(glm::vec3(localToWorld * glm::vec4(p, 1)));
        world_ = Spline(world);
        builtFrom_ = points;
        builtFor_ = localToWorld;
        built_ = true;
    }
    return world_;
}

glm::vec3 SplinePath::Position(float t) const {
    return WorldSpline().Position(t);
}
glm::vec3 SplinePath::Tangent(float t) const {
    return WorldSpline().Tangent(t);
}
float SplinePath::Length() const {
    return WorldSpline().Length();
}

} // namespace zc
