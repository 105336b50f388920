// Offscreen captures of small scenes: known colours where sprites and images
// stand, text pixels where a label stands.
#include <filesystem>
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace zc {
namespace {

constexpr int W = 1080, H = 1920;

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        std::string reason;
        if (!test::OffscreenGl(&reason)) GTEST_SKIP() << "no GL context: " << reason;
        test::UseFixtureAssets();
        Time::Reset();
        Screen::SetSize(W, H);
        renderer = &scene.AddSystem<Renderer>();
        ASSERT_TRUE(renderer->AttachGl());
        scene.AddSystem<UiSystem>(renderer);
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

TEST_F(Screenshot, WorldSpritesStandAtTheirPositionsInSortingOrder) {
    // 16 px at 40 ppu is 0.4 units, 16 reference pixels; scale 4 makes it 64 px.
    GameObject& red = scene.CreateGameObject("Red");
    red.AddComponent<SpriteRenderer>().SetSprite("Test/red");
    red.GetTransform().SetLocalScale({4, 4, 1});
    red.GetTransform().SetPosition({-5, 0, 0}); // 200 px left of the centre
    GameObject& green = scene.CreateGameObject("Green");
    auto& greenSprite = green.AddComponent<SpriteRenderer>();
    greenSprite.SetSprite("Test/green");
    greenSprite.sortingOrder = -1; // created later but drawn under red
    green.GetTransform().SetLocalScale({4, 4, 1});
    green.GetTransform().SetPosition({-4.5f, 0, 0});

    std::vector<uint8_t> image = Render();
    ASSERT_EQ(image.size(), static_cast<size_t>(W * H * 4));
    ExpectNear(test::PixelAt(image, W, 540 - 200, 960), {1, 0, 0, 1});     // red's centre
    ExpectNear(test::PixelAt(image, W, 540 - 200 + 28, 960), {1, 0, 0, 1}); // overlap: red on top
    ExpectNear(test::PixelAt(image, W, 540 - 180 + 20, 960), {0, 1, 0, 1}); // green beyond red
    ExpectNear(test::PixelAt(image, W, 540, 960), {0, 0, 0, 1});           // background
}

TEST_F(Screenshot, UiImageAndLabelDrawOverTheWorld) {
    Canvas::CreateLayers(scene);
    GameObject& canvas = *scene.FindWithTag("UpCanvas_0");
    GameObject& panel = scene.CreateGameObject("Panel", &canvas.GetTransform());
    auto& image = panel.AddComponent<Image>();
    image.color = {0, 0, 1, 1};
    auto* rect = panel.GetComponent<RectTransform>();
    rect->sizeDelta = {400, 200};
    rect->SetAnchoredPosition({0, 500});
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
    ExpectNear(test::PixelAt(pixels, W, 540, 960 - 500), {0, 0, 1, 1});
    ExpectNear(test::PixelAt(pixels, W, 540 + 190, 960 - 500 + 90), {0, 0, 1, 1});
    ExpectNear(test::PixelAt(pixels, W, 540 + 210, 960 - 500), {0, 0, 0, 1});
    int bright = 0, blank = 0;
    for (int y = 960 + 300 - 60; y < 960 + 300 + 60; ++y) {
        for (int x = 540 - 300; x < 540 + 300; ++x) bright += test::PixelAt(pixels, W, x, y).r > 0.8f;
    }
    for (int y = 960 - 60; y < 960 + 60; ++y) {
        for (int x = 540 - 300; x < 540 + 300; ++x) blank += test::PixelAt(pixels, W, x, y).r > 0.1f;
    }
    EXPECT_GT(bright, 2000); // glyph strokes of Latin and Chinese characters at 80 px
    EXPECT_EQ(blank, 0);
}

TEST_F(Screenshot, CaptureWritesAPng) {
    GameObject& red = scene.CreateGameObject("Red");
    red.AddComponent<SpriteRenderer>().SetSprite("Test/red");
    scene.Frame(1.0f / 60);
    std::string path = ::testing::TempDir() + "capture.png";
    ASSERT_TRUE(renderer->CaptureToPng(path));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

} // namespace
} // namespace zc
