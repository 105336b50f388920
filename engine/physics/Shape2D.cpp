// Circle and convex-quad overlap (separating axes) and ray entry (edge clipping).
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zc {

namespace {

// Tests world-space circles and convex quads for contact and finds where a ray enters them. A pair
// with a circle in it goes to CircleQuad, two quads to a separating-axis test run once with the
// edges of each; rays solve a quadratic for a circle and clip against edges for a quad. Quads may
// wind either way, so containment and clipping use Winding to turn normals outward. Tiny is
// compared with squared lengths, so it means an edge of about 1e-6 units.
constexpr float Tiny = 1e-12f;

glm::vec2 Perp(glm::vec2 v) {
    return {-v.y, v.x};
}
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// +1 for counter-clockwise corners, -1 for clockwise, so edge normals can point outward.
float Winding(const std::array<glm::vec2, 4>& c) {
    float area = 0;
    for (size_t i = 0; i < 4; ++i)
        area += Cross(c[i], c[(i + 1) % 4]);
    return area < 0 ? -1.0f : 1.0f;
}

/// Outward normal of edge i (not normalised); zero for a collapsed edge.
glm::vec2 EdgeNormal(const std::array<glm::vec2, 4>& c, size_t i, float winding) {
    // On the bottom edge of a counter-clockwise square the step (1, 0) has Perp (0, 1); the minus
    // turns it to (0, -1), away from the inside.
    return -Perp(c[(i + 1) % 4] - c[i]) * winding;
}

glm::vec2 ClosestOnSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float lengthSq = glm::dot(ab, ab);
    // A segment too short to divide by is treated as its start point.
    float s = lengthSq > Tiny ? std::clamp(glm::dot(p - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
    return a + s * ab;
}

bool QuadContains(const Shape2D& quad, glm::vec2 p) {
    float winding = Winding(quad.corners);
    for (size_t i = 0; i < 4; ++i) {
        if (glm::dot(p - quad.corners[i], EdgeNormal(quad.corners, i, winding)) > 0) return false;
    }
    return true;
}

bool CircleQuad(const Shape2D& circle, const Shape2D& quad) {
    // The edge loop alone would miss a small circle deep inside: radius 1 in the middle of a 10 by
    // 10 quad is 5 away from each edge.
    if (QuadContains(quad, circle.center)) return true;
    const auto& c = quad.corners;
    for (size_t i = 0; i < 4; ++i) {
        glm::vec2 d = circle.center - ClosestOnSegment(circle.center, c[i], c[(i + 1) % 4]);
        if (glm::dot(d, d) <= circle.radius * circle.radius) return true;
    }
    return false;
}

/// True when the edge normals of a give an axis on which the quads' projections do not meet.
bool SeparatedByEdgesOf(const Shape2D& a, const Shape2D& b) {
    for (size_t i = 0; i < 4; ++i) {
        // Both quads are projected on the same axis, so its sign and length do not matter and
        // neither winding nor normalising is needed.
        glm::vec2 axis = Perp(a.corners[(i + 1) % 4] - a.corners[i]);
        if (glm::dot(axis, axis) <= Tiny) continue;
        float minA = std::numeric_limits<float>::max(), maxA = -minA, minB = minA, maxB = -minA;
        for (glm::vec2 p : a.corners) {
            minA = std::min(minA, glm::dot(p, axis));
            maxA = std::max(maxA, glm::dot(p, axis));
        }
        for (glm::vec2 p : b.corners) {
            minB = std::min(minB, glm::dot(p, axis));
            maxB = std::max(maxB, glm::dot(p, axis));
        }
        // Strict comparisons keep touching quads overlapping: ranges 0..1 and 1..2 still meet.
        if (maxA < minB || maxB < minA) return true;
    }
    return false;
}

std::optional<RayHit2D> RayCircle(const Shape2D& circle, glm::vec2 origin, glm::vec2 direction,
                                  float maxDistance) {
    glm::vec2 toOrigin = origin - circle.center;
    float c = glm::dot(toOrigin, toOrigin) - circle.radius * circle.radius;
    if (c <= 0) return RayHit2D{0, -direction};
    float b = glm::dot(toOrigin, direction);
    float disc = b * b - c;
    // The unit direction makes this t*t + 2*b*t + c = 0. The origin is outside here, so b > 0
    // means the ray leads away. From (-5, 0) along (1, 0) to a radius 1 circle at (0, 0): b = -5,
    // c = 24, disc = 1, entry at 4.
    if (b > 0 || disc < 0) return std::nullopt;
    float distance = -b - std::sqrt(disc);
    if (distance > maxDistance) return std::nullopt;
    glm::vec2 normal = origin + direction * distance - circle.center;
    float size = glm::length(normal);
    return RayHit2D{distance, size > 0 ? normal / size : -direction};
}

std::optional<RayHit2D> RayQuad(const Shape2D& quad, glm::vec2 origin, glm::vec2 direction,
                                float maxDistance) {
    // Clip the ray against each edge's half-plane; what is left is inside the quad.
    float winding = Winding(quad.corners);
    float enter = 0, exit = maxDistance;
    glm::vec2 enterNormal = -direction;
    for (size_t i = 0; i < 4; ++i) {
        glm::vec2 normal = EdgeNormal(quad.corners, i, winding);
        if (glm::dot(normal, normal) <= Tiny) continue;
        float distance = glm::dot(normal, quad.corners[i] - origin); // > 0: origin inside this edge
        float speed = glm::dot(normal, direction);
        if (speed == 0) {
            if (distance < 0) return std::nullopt;
            continue;
        }
        float s = distance / speed;
        // Inward crossings raise enter to the latest one, outward crossings lower exit to the
        // earliest. From (-2, 0.5) along (1, 0) to the square 0..1, the left edge gives enter 2
        // and the right edge exit 3, so the hit is at 2; a maxDistance of 1 would make it a miss.
        if (speed < 0 && s > enter) {
            enter = s;
            enterNormal = glm::normalize(normal);
        } else if (speed > 0) {
            exit = std::min(exit, s);
        }
        if (enter > exit) return std::nullopt;
    }
    return RayHit2D{enter, enterNormal};
}

} // namespace

Shape2D Shape2D::Quad(const std::array<glm::vec2, 4>& corners) {
    Shape2D shape;
    shape.kind = Kind::Quad;
    shape.corners = corners;
    shape.center = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    return shape;
}

Aabb2D Shape2D::QuadBounds() const {
    // Starting from a corner, not from zero, keeps the world origin out of the box of a distant
    // quad.
    Aabb2D box{corners[0], corners[0]};
    for (glm::vec2 p : corners) {
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

bool OverlapWithQuad(const Shape2D& a, const Shape2D& b) {
    using Kind = Shape2D::Kind;
    if (a.kind == Kind::Circle) return CircleQuad(a, b);
    if (b.kind == Kind::Circle) return CircleQuad(b, a);
    // The gap between two convex quads may show only on an edge normal of one of them, so both
    // sets are tried.
    return !SeparatedByEdgesOf(a, b) && !SeparatedByEdgesOf(b, a);
}

std::optional<RayHit2D> Raycast(const Shape2D& shape, glm::vec2 origin, glm::vec2 direction,
                                float maxDistance) {
    return shape.kind == Shape2D::Kind::Circle ? RayCircle(shape, origin, direction, maxDistance)
                                               : RayQuad(shape, origin, direction, maxDistance);
}

} // namespace zc
