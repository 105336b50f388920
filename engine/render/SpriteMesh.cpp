// Sprite quad generation.
#include "engine/render/SpriteMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"

namespace zc {

// Solves the two equations of Apply by determinants. With axes (2, 0) and (0, 4) and origin (10,
// 10), the point (14, 18) gives det 8 and local (2, 2).
bool Affine2::Invert(glm::vec2 screen, glm::vec2& local) const {
    float det = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Near zero the axes are parallel or collapsed and the division would blow up; local is left
    // unwritten, so callers must check the result.
    if (std::abs(det) < 1e-12f) return false;
    glm::vec2 d = screen - origin;
    local = {(d.x * yAxis.y - d.y * yAxis.x) / det, (xAxis.x * d.y - xAxis.y * d.x) / det};
    return true;
}

namespace SpriteMesh {

namespace {

Texture* TextureOf(const Sprite* sprite) {
    return sprite ? sprite->texture : &SpriteLibrary::Get().WhiteTexture();
}

glm::vec4 UvOf(const Sprite* sprite) {
    return sprite ? sprite->uv : glm::vec4(0, 0, 1, 1);
}

/// The uv at a fraction f (0..1 per axis) of the sprite.
glm::vec2 UvAt(glm::vec4 uv, glm::vec2 f) {
    // Plain interpolation, so it also holds when v runs downwards, as it does for atlas frames.
    return {uv.x + (uv.z - uv.x) * f.x, uv.y + (uv.w - uv.y) * f.y};
}

void Quad(QuadBatch& batch, Texture* texture, const Affine2& map, glm::vec2 min, glm::vec2 max, glm::vec4 uv,
          uint32_t rgba) {
    // Corners go bottom-left, bottom-right, top-right, top-left in local space; the uvs below must
    // keep the same order.
    glm::vec2 corners[4] = {map.Apply(min), map.Apply({max.x, min.y}), map.Apply(max),
                            map.Apply({min.x, max.y})};
    glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    batch.Add(texture, corners, uvs, rgba);
}

} // namespace

void Simple(QuadBatch& batch, const Sprite* sprite, const Affine2& map, glm::vec2 min, glm::vec2 max,
            uint32_t rgba, bool flipX, bool flipY) {
    glm::vec4 uv = UvOf(sprite);
    if (sprite && sprite->IsTrimmed()) {
        // Only the visible part, where it stands in the sprite (mirrored along a flipped axis).
        glm::vec4 part = sprite->visiblePart;
        // The uv is cut with the part as it lies in the art, before the part is mirrored for
        // placement; the swap at the end then turns the art round. A part from 0.2 to 0.5 flipped
        // in x stands at 0.5 to 0.8.
        uv = glm::vec4(UvAt(uv, {part.x, part.y}), UvAt(uv, {part.z, part.w}));
        if (flipX) part = {1 - part.z, part.y, 1 - part.x, part.w};
        if (flipY) part = {part.x, 1 - part.w, part.z, 1 - part.y};
        glm::vec2 size = max - min;
        // max has to be set before min, because both are measured from the old min.
        max = min + size * glm::vec2(part.z, part.w);
        min = min + size * glm::vec2(part.x, part.y);
    }
    if (flipX) std::swap(uv.x, uv.z);
    if (flipY) std::swap(uv.y, uv.w);
    Quad(batch, TextureOf(sprite), map, min, max, uv, rgba);
}

void Sliced(QuadBatch& batch, const Sprite* sprite, const Affine2& map, glm::vec2 min, glm::vec2 max,
            float unitsPerPixel, uint32_t rgba) {
    if (!sprite || !sprite->HasBorder()) return Simple(batch, sprite, map, min, max, rgba);
    glm::vec2 size = max - min;
    glm::vec4 b = sprite->border * unitsPerPixel; // left, bottom, right, top in local units
    // Borders larger than the rectangle shrink in proportion so they never overlap.
    float sx = std::min(1.0f, size.x / std::max(b.x + b.z, 1e-6f));
    // Borders of 30 and 30 in a height of 40 get the factor 2/3, so each takes 20 and the middle
    // row vanishes. The tiny floor avoids dividing by zero when this axis has no border.
    float sy = std::min(1.0f, size.y / std::max(b.y + b.w, 1e-6f));
    float xs[4] = {min.x, min.x + b.x * sx, max.x - b.z * sx, max.x};
    float ys[4] = {min.y, min.y + b.y * sy, max.y - b.w * sy, max.y};
    glm::vec2 px = sprite->Size();
    // The cuts in the art stay at the full border even when the borders on screen shrink, so
    // corners are squeezed rather than cropped.
    float fx[4] = {0, sprite->border.x / px.x, 1 - sprite->border.z / px.x, 1};
    float fy[4] = {0, sprite->border.y / px.y, 1 - sprite->border.w / px.y, 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Drops cells without area, such as the row of a zero border or a middle that has been
            // squeezed out.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            glm::vec2 uv0 = UvAt(sprite->uv, {fx[i], fy[j]}), uv1 = UvAt(sprite->uv, {fx[i + 1], fy[j + 1]});
            Quad(batch, sprite->texture, map, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]},
                 {uv0.x, uv0.y, uv1.x, uv1.y}, rgba);
        }
    }
}

void FilledHorizontal(QuadBatch& batch, const Sprite* sprite, const Affine2& map, glm::vec2 min,
                      glm::vec2 max, float amount, bool fromRight, uint32_t rgba) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    glm::vec4 uv = UvOf(sprite);
    // Position and uv are cut at the same fraction, so the art is uncovered rather than squeezed.
    // An amount of 0.25 from the right gives a cut of 0.75 and draws the last quarter.
    float cut = fromRight ? 1 - amount : amount;
    float x = min.x + (max.x - min.x) * cut;
    float u = uv.x + (uv.z - uv.x) * cut;
    if (fromRight) {
        Quad(batch, TextureOf(sprite), map, {x, min.y}, max, {u, uv.y, uv.z, uv.w}, rgba);
    } else {
        Quad(batch, TextureOf(sprite), map, min, {x, max.y}, {uv.x, uv.y, u, uv.w}, rgba);
    }
}

void FilledRadial(QuadBatch& batch, const Sprite* sprite, const Affine2& map, glm::vec2 min, glm::vec2 max,
                  float amount, bool counterClockwise, uint32_t rgba) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    glm::vec4 uv = UvOf(sprite);
    Texture* texture = TextureOf(sprite);
    glm::vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
    // The pie is cut where the sweep passes a corner of the rectangle, so each
    // piece is an exact triangle (a quad with its last two corners equal) from
    // the centre to one side.
    auto edgePoint = [&](float turn) {
        // Turn 0 points up, and a clockwise sweep lowers the angle: turn 0.25 gives angle 0, the
        // middle of the right side.
        float angle = glm::radians(90.0f) + (counterClockwise ? 1 : -1) * turn * glm::two_pi<float>();
        glm::vec2 d(std::cos(angle), std::sin(angle));
        // Scaling the larger component to 1 puts the point on the border of the square: a 45
        // degree direction becomes the corner (1, 1). The divisor cannot be zero, since d has
        // length 1.
        return d / std::max(std::abs(d.x), std::abs(d.y)); // onto the square -1..1
    };
    // Room for the start, up to four corners and the end.
    float cuts[6] = {0};
    int count = 1;
    // These are the turns at which the sweep meets the corners. An amount of 0.5 gives the cuts 0,
    // 0.125, 0.375 and 0.5, so three triangles. The strict comparison avoids an empty last piece
    // when the amount falls exactly on a corner.
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < amount) cuts[count++] = corner;
    }
    cuts[count++] = amount;
    glm::vec2 uc = UvAt(uv, {0.5f, 0.5f});
    for (int i = 0; i + 1 < count; ++i) {
        glm::vec2 a = edgePoint(cuts[i]), b = edgePoint(cuts[i + 1]);
        glm::vec2 pb = map.Apply(centre + b * half);
        glm::vec2 corners[4] = {map.Apply(centre), map.Apply(centre + a * half), pb, pb};
        // Maps the square's -1..1 to the 0..1 fractions UvAt expects.
        glm::vec2 ub = UvAt(uv, b * 0.5f + 0.5f);
        glm::vec2 uvs[4] = {uc, UvAt(uv, a * 0.5f + 0.5f), ub, ub};
        batch.Add(texture, corners, uvs, rgba);
    }
}

void Strip(QuadBatch& batch, const Sprite* sprite, const Affine2& map, std::span<const glm::vec2> left,
           std::span<const glm::vec2> right, uint32_t rgba) {
    Texture* texture = TextureOf(sprite);
    glm::vec4 uv = UvOf(sprite);
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    // Points without a partner on the other edge are ignored, and fewer than two pairs draw
    // nothing. Writing the loop test as i + 1 < pairs keeps it right for zero pairs, where pairs -
    // 1 would wrap round.
    size_t pairs = std::min(left.size(), right.size());
    for (size_t i = 0; i + 1 < pairs; ++i) {
        const glm::vec2 corners[4] = {map.Apply(left[i]), map.Apply(right[i]), map.Apply(right[i + 1]),
                                      map.Apply(left[i + 1])};
        batch.Add(texture, corners, uvs, rgba);
    }
}

} // namespace SpriteMesh

} // namespace zc
