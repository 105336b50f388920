// The GL device stores a changing texture's rows as far as its art reaches, and draws the rows
// changed later, below and within those stored, as they are on the CPU; one command of many
// textures samples each quad's own; the background fills its rectangle only; translucent texels
// and tints blend as plain alpha blending would, however often a texture goes up.
#include "engine/render/GlDevice.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "engine/platform/Assets.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Texture.h"

namespace zc {
namespace {

constexpr int Side = 100, TextureRows = 300;

void PaintRows(Texture& texture, int first, int count, Color colour) {
    std::vector<uint8_t>& pixels = texture.Pixels();
    uint32_t packed = PackColor(colour);
    for (size_t i = static_cast<size_t>(first) * texture.Width();
         i < static_cast<size_t>(first + count) * texture.Width(); ++i)
        std::memcpy(&pixels[i * 4], &packed, 4);
    texture.MarkRowsDirty(first, count);
}

/// The left half of the target shows the texture's rows 2-8, the right half rows 151-159.
std::vector<uint8_t> Draw(GlDevice& device, Texture& texture) {
    QuadBatch batch;
    float top = 2.0f / TextureRows, bottom = 8.0f / TextureRows;
    batch.AddRect(&texture, {0, 0}, {Side / 2, Side}, {0.25f, bottom, 0.75f, top}, PackColor(Colors::White));
    top = 151.0f / TextureRows, bottom = 159.0f / TextureRows;
    batch.AddRect(&texture, {Side / 2, 0}, {Side, Side}, {0.25f, bottom, 0.75f, top},
                  PackColor(Colors::White));
    const float black[4] = {0, 0, 0, 1};
    EXPECT_TRUE(device.BeginOffscreen(Side, Side));
    device.Draw(batch, Side, Side, black);
    return device.EndOffscreen();
}

TEST(GlDevice, RowsChangedBelowOrWithinTheStoredOnesAreDrawn) {
    ZC_NEED_OFFSCREEN_GL();
    std::unique_ptr<GlDevice> device = GlDevice::Create();
    ASSERT_TRUE(device);
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    Texture texture = Texture::FromPixels(4, TextureRows, std::vector<uint8_t>(4 * TextureRows * 4, 0));
    PaintRows(texture, 0, 10, red);

    struct Step {
        int first;
        Color colour, left, right;
    };
    const Step steps[] = {
        {0, red, red, Colors::Black}, // stored: the first step of rows
        {150, green, red, green},     // below them: stored again, further
        {0, blue, blue, green},       // within them: only those rows again
    };
    for (const Step& step : steps) {
        PaintRows(texture, step.first, 10, step.colour);
        std::vector<uint8_t> image = Draw(*device, texture);
        for (auto [x, expected] : {std::pair{Side / 4, step.left}, std::pair{Side * 3 / 4, step.right}}) {
            Color actual = test::PixelAt(image, Side, x, Side / 2);
            EXPECT_NEAR(actual.r, expected.r, 0.02f) << "rows " << step.first << ", x " << x;
            EXPECT_NEAR(actual.g, expected.g, 0.02f) << "rows " << step.first << ", x " << x;
            EXPECT_NEAR(actual.b, expected.b, 0.02f) << "rows " << step.first << ", x " << x;
        }
    }
    EXPECT_LT(texture.StoredHeight(), TextureRows);
    device->Release(texture);
}

Texture Solid(int width, int height, Color colour) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    uint32_t packed = PackColor(colour);
    for (size_t i = 0; i < pixels.size(); i += 4)
        std::memcpy(&pixels[i], &packed, 4);
    return Texture::FromPixels(width, height, std::move(pixels));
}

TEST(GlDevice, EachQuadOfAManyTextureCommandSamplesItsOwnTexture) {
    std::string reason;
    if (!test::OffscreenGl(&reason)) GTEST_SKIP() << "no GL context: " << reason;
    std::unique_ptr<GlDevice> device = GlDevice::Create();
    ASSERT_TRUE(device);
    // Nine textures of different sizes (their uv scales differ), side by side in strips of 10 px:
    // the ninth does not fit the first command's eight slots.
    std::vector<Texture> textures;
    std::vector<Color> colours;
    for (int i = 0; i < 9; ++i) {
        colours.push_back({(i & 1) ? 1.0f : 0.0f, (i & 2) ? 1.0f : 0.0f, (i & 4) ? 1.0f : 0.5f, 1});
        textures.push_back(Solid(2 + i, 3 + 2 * i, colours.back()));
    }
    QuadBatch batch;
    batch.SetBackground({0, 0, 90, 5}, Color{1, 1, 1, 1}); // under the strips' lower half only
    for (int i = 0; i < 9; ++i) {
        batch.AddRect(&textures[i], {i * 10.0f, 5}, {i * 10.0f + 10, 10}, {0, 1, 1, 0},
                      PackColor(Colors::White));
    }
    ASSERT_EQ(batch.Commands().size(), 2u);
    const float black[4] = {0, 0, 0, 1};
    ASSERT_TRUE(device->BeginOffscreen(90, 10));
    device->Draw(batch, 90, 10, black);
    std::vector<uint8_t> image = device->EndOffscreen();
    EXPECT_EQ(device->LastDrawCalls(), 2);
    for (int i = 0; i < 9; ++i) {
        Color quad = test::PixelAt(image, 90, i * 10 + 5, 2); // rows top first: the quads are on top
        Color under = test::PixelAt(image, 90, i * 10 + 5, 7);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(quad[c], colours[i][c], 0.02f) << "texture " << i << ", channel " << c;
            EXPECT_NEAR(under[c], 1.0f, 0.02f) << "background under strip " << i;
        }
    }
    for (Texture& texture : textures)
        device->Release(texture);
}

TEST(GlDevice, TranslucentTexelsAndTintsBlendOverWhatIsBelow) {
    std::string reason;
    if (!test::OffscreenGl(&reason)) GTEST_SKIP() << "no GL context: " << reason;
    std::unique_ptr<GlDevice> device = GlDevice::Create();
    ASSERT_TRUE(device);
    struct Case {
        Color texel, tint, expected; // over an opaque blue background
    };
    const Case cases[] = {
        {{1, 0, 0, 0.5f}, Colors::White, {0.5f, 0, 0.5f, 1}},
        {{1, 0, 0, 1}, {1, 1, 1, 0.25f}, {0.25f, 0, 0.75f, 1}},
        {{1, 1, 0, 0.5f}, {1, 0, 1, 0.5f}, {0.25f, 0, 0.75f, 1}},
        {{0, 1, 0, 0}, Colors::White, {0, 0, 1, 1}},
    };
    test::UseFixtureAssets();
    for (const Case& c : cases) {
        // Made in code, and the same pixels read from an image file (decoded premultiplied).
        Texture made = Solid(2, 2, c.texel);
        const std::string file = "Blend/texel.png";
        std::filesystem::create_directories(std::filesystem::path(Assets::Root()) / "Blend");
        ASSERT_TRUE(stbi_write_png((std::filesystem::path(Assets::Root()) / file).c_str(), 2, 2, 4,
                                   made.Pixels().data(), 2 * 4));
        Texture decoded = Texture::FromFile(file, 2, 2);
        for (Texture* texture : {&made, &decoded}) {
            const char* source = texture == &made ? "made" : "file";
            // Drawn twice, stored again in between: the pixels stay as they were (a file's decoded again).
            for (int upload = 0; upload < 2; ++upload) {
                if (upload) device->Release(*texture);
                QuadBatch batch;
                batch.SetBackground({0, 0, 4, 4}, Color{0, 0, 1, 1});
                batch.AddRect(texture, {0, 0}, {4, 4}, {0, 1, 1, 0}, PackColor(c.tint));
                const float black[4] = {0, 0, 0, 1};
                ASSERT_TRUE(device->BeginOffscreen(4, 4));
                device->Draw(batch, 4, 4, black);
                Color actual = test::PixelAt(device->EndOffscreen(), 4, 2, 2);
                for (int channel = 0; channel < 3; ++channel)
                    EXPECT_NEAR(actual[channel], c.expected[channel], 0.02f)
                        << source << ", upload " << upload << ", channel " << channel;
            }
            device->Release(*texture);
        }
    }
}

TEST(GlDevice, AFrameDrawnInSlicesKeepsEveryQuadInOrder) {
    std::string reason;
    if (!test::OffscreenGl(&reason)) GTEST_SKIP() << "no GL context: " << reason;
    std::unique_ptr<GlDevice> device = GlDevice::Create();
    ASSERT_TRUE(device);
    // One pixel per quad over a 64 x 72 target: enough quads to be drawn in slices, a clip change
    // inside one, and last a quad over the first pixel that must cover the one drawn there first.
    constexpr int W = 64, H = 72;
    Texture white = Solid(1, 1, Colors::White);
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    QuadBatch batch;
    for (int i = 0; i < W * H; ++i) {
        if (i == 3000) batch.SetClip({0, 0, W, H});
        glm::vec2 at(i % W, i / W);
        batch.AddRect(&white, at, at + glm::vec2(1), {0, 1, 1, 0}, PackColor(colours[i % 3]));
    }
    batch.AddRect(&white, {0, 0}, {1, 1}, {0, 1, 1, 0}, PackColor(Colors::White));
    const float black[4] = {0, 0, 0, 1};
    ASSERT_TRUE(device->BeginOffscreen(W, H));
    device->Draw(batch, W, H, black);
    std::vector<uint8_t> image = device->EndOffscreen();
    for (int i = 1; i < W * H; ++i) {
        Color actual = test::PixelAt(image, W, i % W, H - 1 - i / W); // rows top first
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(actual[c], colours[i % 3][c], 0.02f) << "quad " << i << ", channel " << c;
    }
    EXPECT_NEAR(test::PixelAt(image, W, 0, H - 1).g, 1.0f, 0.02f) << "the last quad is drawn last";
    device->Release(white);
}

} // namespace
} // namespace zc
