// The chain's track strip.
#include "game/battle/ChainTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/SplinePath.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

namespace zc {

namespace {

// Tiles shorter than this would make a long path a needless number of quads.
constexpr float ShortestTile = 0.5f;

} // namespace

void ChainTrack::Start() {
    Build();
}

void ChainTrack::Build() {
    left_.clear();
    right_.clear();
    const SplinePath* along = path.Get();
    tile_ = sprite.empty() ? nullptr : SpriteLibrary::Get().Find(sprite);
    if (!along || along->points.size() < 2) return;
    float length = along->Length();
    // A tile keeps the sprite's shape: as long along the path as its height is to its width.
    float tileLength = tile_ ? width * tile_->Size().y / std::max(tile_->Size().x, 1.0f) : width;
    int tiles = std::max(1, static_cast<int>(std::lround(length / std::max(tileLength, ShortestTile))));
    min_ = glm::vec2(1e30f);
    max_ = glm::vec2(-1e30f);
    for (int i = 0; i <= tiles; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(tiles);
        glm::vec2 centre(along->Position(t));
        glm::vec2 tangent(along->Tangent(t));
        glm::vec2 side = glm::vec2(-tangent.y, tangent.x) * (width * 0.5f);
        left_.push_back(centre + side);
        right_.push_back(centre - side);
        min_ = glm::min(min_, glm::min(left_.back(), right_.back()));
        max_ = glm::max(max_, glm::max(left_.back(), right_.back()));
    }
}

bool ChainTrack::Bounds(const Affine2&, glm::vec2& min, glm::vec2& max) const {
    if (left_.size() < 2) return false;
    min = min_;
    max = max_;
    return true;
}

void ChainTrack::Emit(QuadBatch& batch, const WorldView& view, const Affine2&) const {
    SpriteMesh::Strip(batch, tile_, view.Map(Affine2{}), left_, right_, PackColor(color));
}

} // namespace zc
