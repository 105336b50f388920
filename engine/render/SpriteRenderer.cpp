// World sprite geometry.
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"

namespace zc {

// Both the bounds and the drawn quads come from one local rectangle, so they cannot disagree on
// size or pivot. SetSprite resolves the frame first; while there is none, Bounds returns false and
// Emit adds nothing.
void SpriteRenderer::SetSprite(std::string_view path) {
    spritePath_.assign(path); // into the kept buffer: swapping looks allocates nothing
    sprite_ = SpriteLibrary::Get().Find(spritePath_);
}

bool SpriteRenderer::LocalRect(glm::vec2& min, glm::vec2& max) const {
    if (!sprite_) return false;
    float ppu = OnCanvas() ? 1.0f : sprite_->ppu;
    // The pivot is a fraction of the extent: a 100 x 50 frame at ppu 100 with pivot (0.5, 0.5)
    // spans (-0.5, -0.25) to (0.5, 0.25).
    glm::vec2 extent = drawMode == SpriteDrawMode::Sliced ? size : sprite_->Size() / ppu;
    min = -sprite_->pivot * extent;
    max = min + extent;
    return true;
}

bool SpriteRenderer::Bounds(const Affine2& map, glm::vec2& min, glm::vec2& max) const {
    glm::vec2 lo, hi;
    if (!LocalRect(lo, hi)) return false;
    map.BoxAround(lo, hi, min, max);
    return true;
}

void SpriteRenderer::Emit(QuadBatch& batch, const WorldView& view, const Affine2& localToWorld) const {
    glm::vec2 lo, hi;
    if (!LocalRect(lo, hi)) return;
    Affine2 map = view.Map(localToWorld);
    uint32_t rgba = PackColor(color);
    if (drawMode == SpriteDrawMode::Sliced) {
        // Same pixel scale as in LocalRect: canvas units are pixels, world units are ppu pixels.
        SpriteMesh::Sliced(batch, sprite_, map, lo, hi, OnCanvas() ? 1.0f : 1.0f / sprite_->ppu, rgba);
    } else {
        SpriteMesh::Simple(batch, sprite_, map, lo, hi, rgba, flipX, flipY);
    }
}

} // namespace zc
