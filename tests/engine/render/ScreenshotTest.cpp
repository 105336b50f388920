// Offscreen captures of small scenes with the game's atlases and font: the art's
// own pixels where sprites and images stand, text pixels where a label stands.
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zc {
namespace {

constexpr int W = 1080, H = 1920;

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        ZC_NEED_OFFSCREEN_GL();
        test::UseProjectAssets();
        Time::Reset();
        Screen::SetSize(W, H);
        renderer = &scene.AddSystem<Renderer>();
        ASSERT_TRUE(renderer->AttachGl());
        scene.AddSystem<CanvasSystem>(renderer);
        GameObject& eye = scene.CreateGameObject("Main Camera");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<Camera>();
        camera->backgroundColor = Colors::Black;
    }

    std::vector<uint8_t> Render() {
        scene.Frame(1.0f / 60);
        return renderer->Capture(W, H);
    }

    Scene scene;
    Renderer* renderer = nullptr;
    Camera* camera = nullptr;
};

void ExpectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f);
    EXPECT_NEAR(actual.g, expected.g, 0.02f);
    EXPECT_NEAR(actual.b, expected.b, 0.02f);
}

/// The colour of a sprite's own pixel at a fraction of its frame (from its bottom-left).
Color AtlasPixel(const char* name, glm::vec2 fraction) {
    const Sprite* sprite = SpriteLibrary::Get().Find(name);
    int x = static_cast<int>(sprite->rect.x + sprite->rect.z * fraction.x);
    int y = static_cast<int>(sprite->rect.y + sprite->rect.w * (1 - fraction.y));
    return test::PixelAt(sprite->texture->Pixels(), sprite->texture->Width(), x, y);
}

TEST_F(Screenshot, WorldSpritesStandAtTheirPositionsInSortingOrder) {
    // Segment sprites of the battle atlas: 96 x 100 px at 40 ppu, drawn 1:1 at the reference size.
    GameObject& green = scene.CreateGameObject("Green");
    green.AddComponent<SpriteRenderer>().SetSprite("Battle/body0");
    green.GetTransform().SetPosition({-5, 0, 0}); // 200 px left of the centre
    GameObject& blue = scene.CreateGameObject("Blue");
    auto& blueSprite = blue.AddComponent<SpriteRenderer>();
    blueSprite.SetSprite("Battle/body1");
    blueSprite.sortingOrder = -1; // created later but drawn under the green one
    blue.GetTransform().SetPosition({-4, 0, 0});

    std::vector<uint8_t> image = Render();
    ASSERT_EQ(image.size(), static_cast<size_t>(W * H * 4));
    Color greenCentre = AtlasPixel("Battle/body0", {0.5f, 0.5f});
    ExpectNear(test::PixelAt(image, W, 540 - 200, 960), greenCentre);
    ExpectNear(test::PixelAt(image, W, 540 - 200 + 30, 960),
               AtlasPixel("Battle/body0", {0.5f + 30 / 96.0f, 0.5f}));
    ExpectNear(test::PixelAt(image, W, 540 - 160 + 30, 960),
               AtlasPixel("Battle/body1", {0.5f + 30 / 96.0f, 0.5f}));
    ExpectNear(test::PixelAt(image, W, 540 + 200, 960), {0, 0, 0, 1}); // background
}

TEST_F(Screenshot, UiImageAndLabelDrawOverTheWorld) {
    Canvas::CreateLayers(scene);
    GameObject& canvas = *scene.FindWithTag("UpCanvas_0");
    GameObject& panel = scene.CreateGameObject("Panel", &canvas.GetTransform());
    auto& image = panel.AddComponent<Image>();
    image.SetSprite("UISprite/btn_go");
    image.type = ImageType::Sliced; // 180 x 124 with borders 52, 58, 52, 44, stretched to 400 x 200
    auto* rect = panel.GetComponent<RectTransform>();
    rect->sizeDelta = {400, 200};
    rect->SetAnchoredPosition({0, 500});
    GameObject& plain = scene.CreateGameObject("Plain", &canvas.GetTransform());
    plain.AddComponent<Image>().color = {0, 0, 1, 1};
    plain.GetComponent<RectTransform>()->sizeDelta = {100, 100};
    plain.GetComponent<RectTransform>()->SetAnchoredPosition({-400, 0});
    GameObject& label = scene.CreateGameObject("Label", &canvas.GetTransform());
    auto& text = label.AddComponent<Text>();
    text.text = "HELLO 金币";
    text.fontSize = 80;
    text.color = Colors::White;
    text.alignment = TextAnchor::MiddleCenter;
    label.GetComponent<RectTransform>()->sizeDelta = {800, 200};
    label.GetComponent<RectTransform>()->SetAnchoredPosition({0, -300});

    std::vector<uint8_t> pixels = Render();
    ASSERT_FALSE(pixels.empty());
    // The centre stretches the frame's centre; corners keep the frame's corners pixel for pixel.
    ExpectNear(test::PixelAt(pixels, W, 540, 960 - 500), AtlasPixel("UISprite/btn_go", {0.5f, 0.5f}));
    ExpectNear(test::PixelAt(pixels, W, 540 + 200 - 26, 960 - 500 + 100 - 29), // rows count from the top
               AtlasPixel("UISprite/btn_go", {1 - 26 / 180.0f, 29 / 124.0f}));
    ExpectNear(test::PixelAt(pixels, W, 540 + 210, 960 - 500), {0, 0, 0, 1});
    ExpectNear(test::PixelAt(pixels, W, 540 - 400, 960), {0, 0, 1, 1});
    int bright = 0, blank = 0;
    for (int y = 960 + 300 - 60; y < 960 + 300 + 60; ++y) {
        for (int x = 540 - 300; x < 540 + 300; ++x)
            bright += test::PixelAt(pixels, W, x, y).r > 0.8f;
    }
    for (int y = 960 - 60; y < 960 + 60; ++y) {
        for (int x = 540 - 300; x < 540 + 300; ++x)
            blank += test::PixelAt(pixels, W, x, y).r > 0.1f;
    }
    EXPECT_GT(bright, 2000); // glyph strokes of Latin and Chinese characters at 80 px
    EXPECT_EQ(blank, 0);
}

TEST_F(Screenshot, CaptureWritesAPng) {
    GameObject& red = scene.CreateGameObject("Red");
    red.AddComponent<SpriteRenderer>().SetSprite("Battle/body0");
    scene.Frame(1.0f / 60);
    std::string path = ::testing::TempDir() + "capture-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(renderer->CaptureToPng(path));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

} // namespace
} // namespace zc
