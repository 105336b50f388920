// UI image geometry.
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"

namespace zc {

void Image::SetSprite(std::string path) {
    spritePath_ = std::move(path);
    sprite_ = spritePath_.empty() ? nullptr : SpriteLibrary::Get().Find(spritePath_);
}

void Image::SetNativeSize() {
    RectTransform* rect = Rect();
    if (!rect || !sprite_) return;
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = sprite_->Size();
}

void Image::EmitUi(QuadBatch& batch) {
    RectTransform* rect = Rect();
    if (!rect) return;
    UiRect r = rect->LocalRect();
    if (preserveAspect && sprite_ && type == ImageType::Simple) {
        glm::vec2 size = r.Size(), native = sprite_->Size();
        float scale = std::min(size.x / native.x, size.y / native.y);
        glm::vec2 half = native * scale * 0.5f, centre = r.Center();
        r = {centre - half, centre + half};
    }
    Affine2 map = rect->LocalToScreen();
    uint32_t rgba = PackColor(DrawColor());
    switch (type) {
    case ImageType::Simple: SpriteMesh::Simple(batch, sprite_, map, r.min, r.max, rgba); break;
    case ImageType::Sliced: SpriteMesh::Sliced(batch, sprite_, map, r.min, r.max, 1.0f, rgba); break;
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
