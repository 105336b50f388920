// World text bounds: under any map they are the bounds of every glyph corner.
#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTestSupport.h"
#include "engine/scene/Scene.h"

namespace zc {
namespace {

// Compares the bounds a TextRenderer reports with bounds worked out the long way, by mapping all
// four corners of each laid glyph. The maps shift, scale unevenly, mirror in x, mirror in y and
// rotate, because each kind can make a different corner the outermost one.
TEST(TextRenderer, BoundsAreThoseOfEveryGlyphCorner) {
    test::UseFixtureAssets();
    Scene scene;
    auto& text = scene.CreateGameObject("Damage").AddComponent<TextRenderer>();
    text.SetText("<size=150%>12</size>\n<b>3456</b>");
    TextLayoutCache cache;
    const TextLayoutResult* layout = cache.Get(text.style, glm::vec2(0), glm::vec2(0), 40);
    ASSERT_TRUE(layout && !layout->glyphs.empty());
    const float c = std::cos(0.5f), s = std::sin(0.5f);
    const Affine2 maps[] = {
        {{3, -2}, {1, 0}, {0, 1}}, {{0, 0}, {2, 0}, {0, 3}},  {{1, 1}, {-1, 0}, {0, 1}},
        {{1, 1}, {1, 0}, {0, -2}}, {{5, 7}, {c, s}, {-s, c}},
    };
    for (const Affine2& map : maps) {
        // Both ends start from a real corner. Starting from zero would pull the origin into the
        // box even when the text lies away from it.
        glm::vec2 want[2] = {map.Apply(layout->glyphs[0].min), map.Apply(layout->glyphs[0].min)};
        for (const LaidGlyph& g : layout->glyphs) {
            // min and max alone are not enough: under the rotated map the leftmost corner of a
            // glyph is (min.x, max.y).
            for (glm::vec2 p : {g.min, g.max, glm::vec2(g.min.x, g.max.y), glm::vec2(g.max.x, g.min.y)}) {
                want[0] = glm::min(want[0], map.Apply(p));
                want[1] = glm::max(want[1], map.Apply(p));
            }
        }
        glm::vec2 min, max;
        ASSERT_TRUE(text.Bounds(map, min, max));
        EXPECT_EQ(min, want[0]) << map.xAxis.x << "," << map.xAxis.y;
        EXPECT_EQ(max, want[1]) << map.xAxis.x << "," << map.xAxis.y;
    }
}

} // namespace
} // namespace zc
