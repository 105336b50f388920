// The chain's path drawn as a textured strip under the segments: one tile of the sprite per
// stretch of path, bent along the curve. Built once, when the battle starts, from the path
// in world space; the path does not move during a battle, so neither does the strip.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Handle.h"

namespace zc {

class SplinePath;
struct Sprite;

class ChainTrack : public Drawable {
public:
    // Set in the level template.
    ComponentRef<SplinePath> path;
    std::string sprite; ///< one tile: across the track left to right, along it bottom to top
    float width = 2.6f; ///< world units across
    Color color = Colors::White;

    void Start() override;
    /// The strip's world box; the object's own transform plays no part.
    bool Bounds(const Affine2& localToWorld, glm::vec2& min, glm::vec2& max) const override;
    void Emit(QuadBatch& batch, const WorldView& view, const Affine2& localToWorld) const override;

    /// The strip's edges, one pair per tile boundary, start to end (empty until built).
    const std::vector<glm::vec2>& LeftEdge() const { return left_; }
    const std::vector<glm::vec2>& RightEdge() const { return right_; }

private:
    void Build();

    const Sprite* tile_ = nullptr;
    std::vector<glm::vec2> left_, right_;
    glm::vec2 min_{0}, max_{0};
};

} // namespace zc
