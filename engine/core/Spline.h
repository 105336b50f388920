// A smooth open path through control points (centripetal Catmull-Rom), walked by
// arc length: Position(t) at t = 0.5 is half-way along the curve, whatever the
// spacing of the points.
#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace zc {

class Spline {
public:
    Spline() = default;
    /// Points closer than a micro-unit to their predecessor are merged.
    explicit Spline(const std::vector<glm::vec3>& points);

    /// Total arc length in the points' units; 0 for fewer than two distinct points.
    float Length() const { return length_; }
    /// The point at fraction t of the length (t is clamped to [0, 1]).
    glm::vec3 Position(float t) const;
    /// Unit direction of travel at fraction t; (1, 0, 0) when the path has no direction.
    glm::vec3 Tangent(float t) const;

    /// A point of the path with its direction of travel.
    struct Point {
        glm::vec3 position, tangent;
    };
    /// Position(t) and Tangent(t), the same values, finding t on the path once. hint: kept by the
    /// caller from one call to the next (0 at first); when t moved little since, the search is short.
    Point At(float t, size_t& hint) const;
    const std::vector<glm::vec3>& Points() const { return points_; }

private:
    /// One curve piece p(u) = a + b u + c u^2 + d u^3 for u in [0, 1].
    struct Piece {
        glm::vec3 a, b, c, d;
        glm::vec3 At(float u) const { return a + u * (b + u * (c + u * d)); }
        glm::vec3 Slope(float u) const { return b + u * (2.0f * c + u * 3.0f * d); }
    };
    struct Location {
        size_t piece;
        float u;
    };

    void BuildPieces();
    void BuildArcTable();
    /// Where fraction t lies. hint, when given: the arc table's first entry past t found last time, updated.
    Location Locate(float t, size_t* hint) const;
    /// The first arc table entry past the distance (upper_bound), looked for next to hint first.
    size_t FirstPast(float distance, size_t hint) const;
    size_t UpperBound(float distance) const;
    glm::vec3 TangentAt(Location at) const;

    std::vector<glm::vec3> points_;
    std::vector<Piece> pieces_;
    /// Arc length at each sample; sample i lies on piece i / SamplesPerPiece.
    std::vector<float> arc_;
    float length_ = 0;
};

} // namespace zc
