// A UI image: a sprite (or a plain rectangle without one) filling the element's
// rect, simple, 9-sliced (borders in canvas units, 1 per sprite pixel) or filled
// (horizontal or radial, by fillAmount); preserveAspect fits a simple image inside,
// cover fills the rect with it (full-screen backgrounds on any screen shape).
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace zc {

struct Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Radial360 };

class Image : public Graphic {
public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;       // 0..1
    bool fillFromRight = false; // horizontal fills start at the left unless set
    bool fillClockwise = true;  // radial fills start at the top
    bool preserveAspect = false;
    /// Simple images: scale uniformly to fill the whole rect, the overflow cropped evenly
    /// from both sides through the UVs (no stretching on screens of another shape).
    bool cover = false;

    /// Resource path of the sprite; empty draws a plain rectangle of the colour.
    void SetSprite(std::string_view path);
    const std::string& SpritePath() const { return spritePath_; }
    const Sprite* GetSprite() const { return sprite_; }
    /// Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

    void EmitUi(QuadBatch& batch) override;

private:
    std::string spritePath_;
    const Sprite* sprite_ = nullptr;
};

} // namespace zc
