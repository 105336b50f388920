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
        // x - x is 0 for a finite x and NaN for an infinite or NaN one; NaN carries through the sum.
        return (min.x - min.x) + (min.y - min.y) + (max.x - max.x) + (max.y - max.y) == 0;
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

    // Inline: the world reads every collider's shape and bounds each fixed step.
    static Shape2D Circle(glm::vec2 center, float radius) {
        Shape2D shape;
        shape.center = center;
        shape.radius = std::abs(radius);
        return shape;
    }
    static Shape2D Quad(const std::array<glm::vec2, 4>& corners);
    Aabb2D Bounds() const {
        if (kind == Kind::Circle) return {center - glm::vec2(radius), center + glm::vec2(radius)};
        return QuadBounds();
    }

private:
    Aabb2D QuadBounds() const;
};

/// Where a ray enters a shape; distance 0 when the ray starts inside.
struct RayHit2D {
    float distance;
    glm::vec2 normal;
};

/// Overlap when at least one of the shapes is a quad.
bool OverlapWithQuad(const Shape2D& a, const Shape2D& b);
/// Touching shapes overlap.
inline bool Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.kind != Shape2D::Kind::Circle || b.kind != Shape2D::Kind::Circle) return OverlapWithQuad(a, b);
    glm::vec2 d = a.center - b.center;
    float reach = a.radius + b.radius;
    return glm::dot(d, d) <= reach * reach;
}
/// The first point of the ray (unit direction) within maxDistance that lies in the shape.
std::optional<RayHit2D> Raycast(const Shape2D& shape, glm::vec2 origin, glm::vec2 direction,
                                float maxDistance);

} // namespace zc
