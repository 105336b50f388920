// The chain's track on a real level: a strip of the given width centred on the path from its
// start to its end, drawn above the field and under every segment.
#include "game/battle/ChainTrack.h"

#include "engine/physics/SplinePath.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/battle/BattleFixture.h"

namespace zc::test {
namespace {

class ChainTrackTest : public BattleFixture {};

TEST_F(ChainTrackTest, FollowsThePathAtItsWidthUnderTheChain) {
    auto& chain = StartLevel(0);
    ASSERT_TRUE(RunUntil([&] { return chain.CreateIsEnd; }));
    ChainTrack* track = level->GetComponentInChildren<ChainTrack>();
    ASSERT_NE(track, nullptr);
    const SplinePath& path = *chain.spline.Get();
    const auto& left = track->LeftEdge();
    const auto& right = track->RightEdge();
    ASSERT_GE(left.size(), 20u); // tiles about as long as the track is wide, along a long path
    ASSERT_EQ(left.size(), right.size());
    for (size_t i = 0; i < left.size(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(left.size() - 1);
        glm::vec2 centre = (left[i] + right[i]) * 0.5f;
        EXPECT_NEAR(glm::distance(centre, glm::vec2(path.Position(t))), 0, 1e-3f) << i;
        EXPECT_NEAR(glm::distance(left[i], right[i]), track->width, 1e-3f) << i;
        // Across the direction of travel.
        EXPECT_NEAR(glm::dot(left[i] - right[i], glm::vec2(path.Tangent(t))), 0, 1e-3f) << i;
    }
    const SpriteRenderer* field =
        level->GetTransform().Find("Background")->GetGameObject().GetComponent<SpriteRenderer>();
    EXPECT_GT(track->sortingOrder, field->sortingOrder);
    for (size_t k = 0; k < chain.blockOrder.size(); ++k) {
        for (const auto* sprite : chain.blockOrder[k]->GetComponentsInChildren<SpriteRenderer>())
            EXPECT_LT(track->sortingOrder, sprite->sortingOrder) << chain.blockOrder[k]->Name();
    }
}

} // namespace
} // namespace zc::test
