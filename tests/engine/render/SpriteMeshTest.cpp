// Sprite geometry: 9-slice corners keep their size, fills cut where they should.
#include "engine/render/SpriteMesh.h"

#include <gtest/gtest.h>

#include "engine/render/QuadBatch.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"

namespace zc {
namespace {

/// Bounds of every quad of the batch.
std::vector<std::pair<glm::vec2, glm::vec2>> QuadBounds(const QuadBatch& batch) {
    std::vector<std::pair<glm::vec2, glm::vec2>> out;
    for (size_t q = 0; q < batch.QuadCount(); ++q) {
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (int i = 0; i < 4; ++i) {
            const Vertex& v = batch.Vertices()[q * 4 + i];
            lo = glm::min(lo, glm::vec2(v.x, v.y));
            hi = glm::max(hi, glm::vec2(v.x, v.y));
        }
        out.emplace_back(lo, hi);
    }
    return out;
}

TEST(SpriteMesh, SlicedCornersKeepTheirSizeAndBordersShrinkWhenTooBig) {
    test::UseFixtureAssets();
    const Sprite* frame = SpriteLibrary::Get().Find("Test/frame"); // 12 x 12, borders 4
    ASSERT_NE(frame, nullptr);
    QuadBatch batch;
    SpriteMesh::Sliced(batch, frame, Affine2{}, {0, 0}, {100, 50}, 2.0f, 0xFFFFFFFF);
    auto quads = QuadBounds(batch);
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(quads[0].second, glm::vec2(8, 8));  // bottom-left corner: 4 px at 2 units per px
    EXPECT_EQ(quads[8].first, glm::vec2(92, 42)); // top-right corner
    EXPECT_EQ(quads[4].first, glm::vec2(8, 8));   // the centre stretches
    EXPECT_EQ(quads[4].second, glm::vec2(92, 42));
    batch.Clear();
    SpriteMesh::Sliced(batch, frame, Affine2{}, {0, 0}, {10, 10}, 2.0f, 0xFFFFFFFF); // borders 16 > 10
    quads = QuadBounds(batch);
    ASSERT_EQ(quads.size(), 4u); // the edges and centre vanish; the corners meet
    EXPECT_EQ(quads[0].second, glm::vec2(5, 5));
}

TEST(SpriteMesh, FillsCoverTheirFraction) {
    QuadBatch batch;
    SpriteMesh::FilledHorizontal(batch, nullptr, Affine2{}, {0, 0}, {200, 10}, 0.25f, false, 0xFFFFFFFF);
    SpriteMesh::FilledHorizontal(batch, nullptr, Affine2{}, {0, 0}, {200, 10}, 0.25f, true, 0xFFFFFFFF);
    SpriteMesh::FilledHorizontal(batch, nullptr, Affine2{}, {0, 0}, {200, 10}, 0, false, 0xFFFFFFFF);
    auto quads = QuadBounds(batch);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].second.x, 50);
    EXPECT_EQ(quads[1].first.x, 150);

    struct Case {
        float amount;
        size_t triangles;
        float area; // fraction of the square
    };
    for (Case c : {Case{0.1f, 1, 0.1f}, Case{0.125f, 1, 0.125f}, Case{0.5f, 3, 0.5f}, Case{1, 5, 1}}) {
        batch.Clear();
        SpriteMesh::FilledRadial(batch, nullptr, Affine2{}, {-1, -1}, {1, 1}, c.amount, false, 0xFFFFFFFF);
        EXPECT_EQ(batch.QuadCount(), c.triangles) << c.amount;
        float area = 0;
        for (size_t q = 0; q < batch.QuadCount(); ++q) {
            const Vertex* v = &batch.Vertices()[q * 4];
            area += 0.5f *
                    std::abs((v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y));
        }
        if (c.amount == 0.1f)
            EXPECT_GT(area / 4, 0.07f) << "a thin wedge";
        else
            EXPECT_NEAR(area / 4, c.area, 1e-4f) << c.amount;
    }
    // Clockwise from the top: the first slice lies right of the centre line.
    batch.Clear();
    SpriteMesh::FilledRadial(batch, nullptr, Affine2{}, {-1, -1}, {1, 1}, 0.25f, false, 0xFFFFFFFF);
    for (const Vertex& v : batch.Vertices())
        EXPECT_GE(v.x, -1e-5f);
}

TEST(SpriteMesh, StripPutsOneWholeSpriteBetweenEachPairOfEdgePoints) {
    test::UseFixtureAssets();
    const Sprite* frame = SpriteLibrary::Get().Find("Test/frame");
    ASSERT_NE(frame, nullptr);
    // An L-shaped strip 2 wide: up the y axis, then right, mapped at 10 px per unit.
    const glm::vec2 left[] = {{-1, 0}, {-1, 4}, {2, 5}};
    const glm::vec2 right[] = {{1, 0}, {1, 2}, {2, 3}};
    const Affine2 map{{100, 100}, {10, 0}, {0, 10}};
    QuadBatch batch;
    SpriteMesh::Strip(batch, frame, map, left, right, 0xFFFFFFFF);
    ASSERT_EQ(batch.QuadCount(), 2u);
    const auto& v = batch.Vertices();
    // Corners: left and right of one pair, then right and left of the next.
    EXPECT_EQ(glm::vec2(v[0].x, v[0].y), glm::vec2(90, 100));
    EXPECT_EQ(glm::vec2(v[1].x, v[1].y), glm::vec2(110, 100));
    EXPECT_EQ(glm::vec2(v[2].x, v[2].y), glm::vec2(110, 120));
    EXPECT_EQ(glm::vec2(v[3].x, v[3].y), glm::vec2(90, 140));
    EXPECT_EQ(glm::vec2(v[4].x, v[4].y), glm::vec2(v[3].x, v[3].y)); // no seam between tiles
    for (size_t quad = 0; quad < 2; ++quad) {
        const Vertex* c = &v[quad * 4];
        EXPECT_EQ(glm::vec4(c[0].u, c[0].v, c[2].u, c[2].v), frame->uv) << quad; // the whole sprite
    }
    batch.Clear();
    SpriteMesh::Strip(batch, frame, map, std::span(left, 1), std::span(right, 1), 0xFFFFFFFF);
    EXPECT_EQ(batch.QuadCount(), 0u); // one pair is no stretch at all
}

TEST(Affine2, InvertsItsMap) {
    Affine2 map{{10, 20}, {0, 2}, {-3, 0}}; // rotated a quarter turn and scaled
    glm::vec2 local;
    ASSERT_TRUE(map.Invert(map.Apply({4, 5}), local));
    EXPECT_NEAR(local.x, 4, 1e-5f);
    EXPECT_NEAR(local.y, 5, 1e-5f);
    EXPECT_FALSE(Affine2({{0, 0}, {1, 1}, {2, 2}}).Invert({1, 1}, local));
}

} // namespace
} // namespace zc
