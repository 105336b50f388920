// UI image geometry.
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"

namespace zc {

namespace {

/// The centred part of the sprite's uv rectangle that has the rect's shape.
glm::vec4 CoverUv(const Sprite& sprite, glm::vec2 size) {
    glm::vec2 native = sprite.Size();
    // The larger ratio fills both axes. A 200x100 rect with a 100x100 sprite gives scale 2 and
    // shown (1, 0.5), so lo is (0, 0.25) and hi is (1, 0.75): the middle half of the height.
    float scale = std::max(size.x / native.x, size.y / native.y);
    glm::vec2 shown = size / (native * scale); // fraction of the sprite seen, 1 on the filled axis
    glm::vec2 lo = (1.0f - shown) * 0.5f, hi = lo + shown;
    glm::vec4 uv = sprite.uv;
    return {uv.x + (uv.z - uv.x) * lo.x, uv.y + (uv.w - uv.y) * lo.y, uv.x + (uv.z - uv.x) * hi.x,
            uv.y + (uv.w - uv.y) * hi.y};
}

void EmitCover(QuadBatch& batch, const Sprite& sprite, const Affine2& map, UiRect r, uint32_t rgba) {
    // A rect without area draws nothing; a zero size on both axes would also make CoverUv divide
    // by zero.
    if (r.Size().x <= 0 || r.Size().y <= 0) return;
    glm::vec4 uv = CoverUv(sprite, r.Size());
    glm::vec2 corners[4] = {map.Apply(r.min), map.Apply({r.max.x, r.min.y}), map.Apply(r.max),
                            map.Apply({r.min.x, r.max.y})};
    // Listed in the same order as the corners, starting at r.min, so each corner gets its own uv.
    glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    batch.Add(sprite.texture, corners, uvs, rgba);
}

} // namespace

void Image::SetSprite(std::string_view path) {
    spritePath_.assign(path); // into the kept buffer
    sprite_ = spritePath_.empty() ? nullptr : SpriteLibrary::Get().Find(spritePath_);
}

void Image::SetNativeSize() {
    RectTransform* rect = Rect();
    if (!rect || !sprite_) return;
    // With the anchors together the parent's size adds nothing, so sizeDelta alone is the size.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = sprite_->Size();
}

void Image::EmitUi(QuadBatch& batch) {
    RectTransform* rect = Rect();
    if (!rect) return;
    UiRect r = rect->LocalRect();
    if (preserveAspect && sprite_ && type == ImageType::Simple) {
        glm::vec2 size = r.Size(), native = sprite_->Size();
        // The smaller ratio keeps the sprite inside: a 200x100 rect with a 50x50 sprite gives
        // scale 2 and a centred 100x100 rect. If cover is set too, it receives this already fitted
        // rect and crops nothing.
        float scale = std::min(size.x / native.x, size.y / native.y);
        glm::vec2 half = native * scale * 0.5f, centre = r.Center();
        r = {centre - half, centre + half};
    }
    Affine2 map = rect->LocalToScreen();
    uint32_t rgba = PackColor(DrawColor());
    switch (type) {
    case ImageType::Simple:
        if (cover && sprite_)
            EmitCover(batch, *sprite_, map, r, rgba);
        else
            SpriteMesh::Simple(batch, sprite_, map, r.min, r.max, rgba);
        break;
    case ImageType::Sliced:
        SpriteMesh::Sliced(batch, sprite_, map, r.min, r.max, 1.0f, rgba);
        break;
    case ImageType::Filled:
        if (fillMethod == FillMethod::Horizontal) {
            SpriteMesh::FilledHorizontal(batch, sprite_, map, r.min, r.max, fillAmount, fillFromRight, rgba);
        } else {
            SpriteMesh::FilledRadial(batch, sprite_, map, r.min, r.max, fillAmount, !fillClockwise, rgba);
        }
        break;
    }
}

} // namespace zc
