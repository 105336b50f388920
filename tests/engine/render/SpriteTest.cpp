// The atlas index, read without GL.
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTestSupport.h"

namespace zc {
namespace {

TEST(SpriteLibrary, IndexesFramesWithDefaults) {
    test::UseFixtureAssets();
    const Sprite* red = SpriteLibrary::Get().Find("Test/red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Size(), glm::vec2(16, 16));
    EXPECT_EQ(red->pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(red->ppu, 40);
    EXPECT_FALSE(red->HasBorder());
    EXPECT_EQ(red->texture->Width(), 64);
    // uv: u from the left, v from the image's top row (rows are uploaded top first).
    EXPECT_FLOAT_EQ(red->uv.x, 0);
    EXPECT_FLOAT_EQ(red->uv.y, 16.0f / 64);
    EXPECT_FLOAT_EQ(red->uv.z, 16.0f / 64);
    EXPECT_FLOAT_EQ(red->uv.w, 0);

    const Sprite* pivot = SpriteLibrary::Get().Find("Test/blue_pivot");
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->pivot, glm::vec2(0, 0));
    EXPECT_EQ(pivot->ppu, 8);
    const Sprite* frame = SpriteLibrary::Get().Find("Test/frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->border, glm::vec4(4, 4, 4, 4));
    EXPECT_EQ(SpriteLibrary::Get().Find("Test/missing"), nullptr);
}

TEST(SpriteLibrary, DecodesPixelsOnlyWhenAsked) {
    test::UseFixtureAssets();
    const Sprite* green = SpriteLibrary::Get().Find("Test/green");
    ASSERT_NE(green, nullptr);
    std::vector<uint8_t>& pixels = green->texture->Pixels();
    ASSERT_EQ(pixels.size(), 64u * 64 * 4);
    Color c = test::PixelAt(pixels, 64, 25, 5);
    EXPECT_EQ(c, Color(0, 1, 0, 1));
}

} // namespace
} // namespace zc
