// File textures: decoded on demand, and their CPU copy really released after the upload.
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include "engine/platform/Assets.h"

namespace zc {
namespace {

TEST(Texture, DroppingFilePixelsReleasesThemAndTheyDecodeAgain) {
    std::string previousRoot = Assets::Root();
    Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    Texture texture = Texture::FromFile("Atlas/battle.png", 1024, 1024);
    const size_t imageBytes = size_t(1024) * 1024 * 4;
    ASSERT_EQ(texture.Pixels().size(), imageBytes);
    texture.DropFilePixels();
    EXPECT_EQ(texture.CpuBytes(), 0u);
    EXPECT_EQ(texture.Pixels().size(), imageBytes);

    // Pixels made in code have no file to decode them from again: they stay.
    Texture made = Texture::FromPixels(2, 1, std::vector<uint8_t>(8, 255));
    made.DropFilePixels();
    EXPECT_EQ(made.Pixels().size(), 8u);
    Assets::SetRoot(previousRoot);
}

} // namespace
} // namespace zc
