// Centripetal Catmull-Rom pieces and the arc-length table that reparameterises them.
#include "engine/core/Spline.h"

#include <algorithm>
#include <cmath>

namespace zc {

namespace {

constexpr int SamplesPerPiece = 64;
constexpr float MergeDistance = 1e-6f;

/// Centripetal knot spacing: the square root of the chord length.
float Knot(glm::vec3 from, glm::vec3 to) {
    return std::sqrt(glm::length(to - from));
}

} // namespace

Spline::Spline(const std::vector<glm::vec3>& points) {
    for (glm::vec3 p : points) {
        if (points_.empty() || glm::length(p - points_.back()) > MergeDistance) points_.push_back(p);
    }
    BuildPieces();
    BuildArcTable();
}

void Spline::BuildPieces() {
    const size_t n = points_.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        glm::vec3 p1 = points_[i], p2 = points_[i + 1];
        // Past the ends the path continues straight: mirrored phantom points.
        glm::vec3 p0 = i > 0 ? points_[i - 1] : 2.0f * p1 - p2;
        glm::vec3 p3 = i + 2 < n ? points_[i + 2] : 2.0f * p2 - p1;
        float k0 = Knot(p0, p1), k1 = Knot(p1, p2), k2 = Knot(p2, p3);
        // Hermite end slopes of the non-uniform Catmull-Rom piece, scaled to u in [0, 1].
        glm::vec3 m1 = ((p1 - p0) / k0 - (p2 - p0) / (k0 + k1) + (p2 - p1) / k1) * k1;
        glm::vec3 m2 = ((p2 - p1) / k1 - (p3 - p1) / (k1 + k2) + (p3 - p2) / k2) * k1;
        pieces_.push_back({p1, m1, 3.0f * (p2 - p1) - 2.0f * m1 - m2, 2.0f * (p1 - p2) + m1 + m2});
    }
}

void Spline::BuildArcTable() {
    arc_.assign(1, 0.0f);
    for (const Piece& piece : pieces_) {
        glm::vec3 previous = piece.a;
        for (int s = 1; s <= SamplesPerPiece; ++s) {
            glm::vec3 next = piece.At(static_cast<float>(s) / SamplesPerPiece);
            length_ += glm::length(next - previous);
            arc_.push_back(length_);
            previous = next;
        }
    }
}

size_t Spline::FirstPast(float distance, size_t hint) const {
    const size_t n = arc_.size();
    auto past = [&](size_t i) { return i == n || distance < arc_[i]; };
    // A finite length means a sorted table (sums of lengths), so the entry where past() turns true
    // is the one the binary search finds; a walker moves less than a sample per step, so it lies
    // at the hint or next to it.
    if (std::isfinite(length_) && hint <= n) {
        if (past(hint)) {
            if (hint == 0 || !past(hint - 1)) return hint;
            if (hint == 1 || !past(hint - 2)) return hint - 1;
        } else if (past(hint + 1)) {
            return hint + 1;
        }
    }
    return UpperBound(distance);
}

size_t Spline::UpperBound(float distance) const {
    return static_cast<size_t>(std::upper_bound(arc_.begin(), arc_.end(), distance) - arc_.begin());
}

Spline::Location Spline::Locate(float t, size_t* hint) const {
    t = t > 0 ? (t < 1 ? t : 1) : 0; // also maps NaN to 0
    float target = t * length_;
    // The last sample at or before the target distance, then linear within the sample.
    const size_t past = hint ? (*hint = FirstPast(target, *hint)) : UpperBound(target);
    size_t i = std::clamp<size_t>(past, 1, arc_.size() - 1) - 1;
    float span = arc_[i + 1] - arc_[i];
    float within = span > 0 ? std::clamp((target - arc_[i]) / span, 0.0f, 1.0f) : 0.0f;
    size_t piece = std::min(i / SamplesPerPiece, pieces_.size() - 1);
    float u = (static_cast<float>(i - piece * SamplesPerPiece) + within) / SamplesPerPiece;
    return {piece, u};
}

glm::vec3 Spline::Position(float t) const {
    if (pieces_.empty()) return points_.empty() ? glm::vec3(0) : points_.front();
    Location at = Locate(t, nullptr);
    return pieces_[at.piece].At(at.u);
}

glm::vec3 Spline::Tangent(float t) const {
    if (pieces_.empty()) return {1, 0, 0};
    return TangentAt(Locate(t, nullptr));
}

Spline::Point Spline::At(float t, size_t& hint) const {
    if (pieces_.empty()) return {Position(t), Tangent(t)};
    Location at = Locate(t, &hint);
    return {pieces_[at.piece].At(at.u), TangentAt(at)};
}

glm::vec3 Spline::TangentAt(Location at) const {
    const Piece& piece = pieces_[at.piece];
    glm::vec3 slope = piece.Slope(at.u);
    float size = glm::length(slope);
    if (size > 1e-6f) return slope / size;
    // A momentary stop inside a piece: fall back on the chord of the piece.
    glm::vec3 chord = piece.At(1) - piece.a;
    return glm::normalize(chord);
}

} // namespace zc
