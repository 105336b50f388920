// A world sprite: a frame of an atlas at its pivot, ppu pixels per world unit,
// tinted, flipped, or 9-sliced to a size in world units.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/Drawable.h"

namespace zc {

struct Sprite;

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Drawable {
public:
    Color color = Colors::White;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// World units; used by the sliced mode (simple uses the frame's own size).
    glm::vec2 size{1, 1};

    /// Resource path of the sprite ("UISprite/icon_Coins"); empty draws nothing.
    const std::string& SpritePath() const { return spritePath_; }
    void SetSprite(std::string_view path);
    /// Room for paths up to this length, so that later looks are set without allocating.
    void ReservePath(size_t length) { spritePath_.reserve(length); }
    /// The resolved frame, or null.
    const Sprite* GetSprite() const { return sprite_; }

    bool Bounds(const Affine2& localToWorld, glm::vec2& min, glm::vec2& max) const override;
    void Emit(QuadBatch& batch, const WorldView& view, const Affine2& localToWorld) const override;

private:
    /// The sprite's rectangle in local units around its pivot.
    bool LocalRect(glm::vec2& min, glm::vec2& max) const;

    std::string spritePath_;
    const Sprite* sprite_ = nullptr;
};

} // namespace zc
