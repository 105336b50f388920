// A path in the level: control points in the object's local space, answered in
// world space (through the object's transform) and walked by world arc length.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Spline.h"
#include "engine/scene/Component.h"

namespace zc {

class SplinePath : public Component {
public:
    /// Control points in local space (templates: "points": [[x, y], ...], z 0). May change at any time.
    std::vector<glm::vec3> points;

    /// World position at fraction t of the world length, t in [0, 1].
    glm::vec3 Position(float t) const;
    /// Unit world direction of travel at fraction t.
    glm::vec3 Tangent(float t) const;
    /// World length in world units.
    float Length() const;
    /// The path in world space, rebuilt when the transform or the points change. Callers
    /// walking many points in one go ask once and keep it while neither changes.
    const Spline& WorldSpline() const;

private:
    mutable Spline world_;
    mutable std::vector<glm::vec3> builtFrom_;
    mutable glm::mat4 builtFor_{0};
    mutable bool built_ = false;
};

} // namespace zc
