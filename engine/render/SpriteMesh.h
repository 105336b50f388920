// Quads of a sprite inside a local rectangle, mapped to screen pixels by a 2D
// affine map: simple, 9-slice and filled (horizontal, radial) forms. Shared by
// world sprites and UI images.
#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <span>

namespace zc {

class QuadBatch;
struct Sprite;

/// screen = origin + xAxis * local.x + yAxis * local.y
struct Affine2 {
    glm::vec2 origin{0};
    glm::vec2 xAxis{1, 0};
    glm::vec2 yAxis{0, 1};

    glm::vec2 Apply(glm::vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// The box around the rectangle [lo, hi] mapped: the same values as the least and greatest of
    /// its four corners through Apply (each sum rounds monotonically, so the least corner is the
    /// sum of the least terms), without mapping the corners.
    void BoxAround(glm::vec2 lo, glm::vec2 hi, glm::vec2& min, glm::vec2& max) const {
        glm::vec2 xLo = xAxis * lo.x, xHi = xAxis * hi.x, yLo = yAxis * lo.y, yHi = yAxis * hi.y;
        min = origin + glm::min(xLo, xHi) + glm::min(yLo, yHi);
        max = origin + glm::max(xLo, xHi) + glm::max(yLo, yHi);
    }
    /// The XY projection of a 3D transform followed by a uniform scale and offset.
    static Affine2 FromMatrix(const glm::mat4& m, float scale = 1, glm::vec2 offset = glm::vec2(0)) {
        return {offset + glm::vec2(m[3]) * scale, glm::vec2(m[0]) * scale, glm::vec2(m[1]) * scale};
    }
    /// Local coordinates of a screen point (the map inverted); false when degenerate.
    bool Invert(glm::vec2 screen, glm::vec2& local) const;
};

namespace SpriteMesh {

/// The whole sprite stretched over [min, max]; a null sprite draws a plain rectangle.
void Simple(QuadBatch& batch, const Sprite* sprite, const Affine2& map, glm::vec2 min, glm::vec2 max,
            uint32_t rgba, bool flipX = false, bool flipY = false);
/// 9-slice: corners keep their size (border pixels times unitsPerPixel), edges and centre stretch.
void Sliced(QuadBatch& batch, const Sprite* sprite, const Affine2& map, glm::vec2 min, glm::vec2 max,
            float unitsPerPixel, uint32_t rgba);
/// The left (or right, fromRight) fraction amount of the sprite.
void FilledHorizontal(QuadBatch& batch, const Sprite* sprite, const Affine2& map, glm::vec2 min,
                      glm::vec2 max, float amount, bool fromRight, uint32_t rgba);
/// A pie of the fraction amount, starting at the top, clockwise unless counterClockwise.
void FilledRadial(QuadBatch& batch, const Sprite* sprite, const Affine2& map, glm::vec2 min, glm::vec2 max,
                  float amount, bool counterClockwise, uint32_t rgba);

/// A strip between two edges (left[i] facing right[i]): one whole copy of the sprite per stretch
/// between consecutive pairs, u across from left to right, v along from the first pair on.
void Strip(QuadBatch& batch, const Sprite* sprite, const Affine2& map, std::span<const glm::vec2> left,
           std::span<const glm::vec2> right, uint32_t rgba);

} // namespace SpriteMesh

} // namespace zc
