// World-space 2D shapes of colliders (a circle or a convex quad, the XY projection
// of a box) and the exact tests the physics world runs on them.
#pragma once

#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <optional>

namespace zc {

struct Aabb2D {
    glm::vec2 min{0}, max{0};
    bool Overlaps(const Aabb2D& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    /// False for the box of a shape without a place (a NaN or infinite coordinate): it meets nothing.
    bool Finite() const {
        return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(max.x) && std::isfinite(max.y);
    }
};

struct Shape2D {
    enum class Kind { Circle, Quad };
    Kind kind = Kind::Circle;
    /// Circle centre, or the quad's centroid.
    glm::vec2 center{0};
    float radius = 0;
    /// Quad corners in order around the edge (either winding).
    std::array<glm::vec2, 4> corners{};

    static Shape2D Circle(glm::vec2 center, float radius);
    static Shape2D Quad(const std::array<glm::vec2, 4>& corners);
    Aabb2D Bounds() const;
};

/// Where a ray enters a shape; distance 0 when the ray starts inside.
struct RayHit2D {
    float distance;
    glm::vec2 normal;
};

/// Touching shapes overlap.
bool Overlap(const Shape2D& a, const Shape2D& b);
/// The first point of the ray (unit direction) within maxDistance that lies in the shape.
std::optional<RayHit2D> Raycast(const Shape2D& shape, glm::vec2 origin, glm::vec2 direction,
                                float maxDistance);

} // namespace zc
