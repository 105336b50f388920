// Textures: file pixels decoded on demand (here or on a worker) and really released after the
// upload, and only the rows before a repeated tail stored on the device, drawn as the whole image.
#include "engine/render/Texture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <thread>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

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

TEST(Texture, ADecodeLeftToAnotherThreadGivesTheSamePixelsWhoeverRunsIt) {
    std::string previousRoot = Assets::Root();
    Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    Texture direct = Texture::FromFile("Atlas/battle.png", 1024, 1024);
    const std::vector<uint8_t>& expected = direct.Pixels();
    ASSERT_FALSE(expected.empty());
    // The worker first, this thread first, or both at once: one decode, the same pixels.
    for (int round = 0; round < 3; ++round) {
        Texture texture = Texture::FromFile("Atlas/battle.png", 1024, 1024);
        std::shared_ptr<TextureDecode> job = texture.DecodeJob();
        ASSERT_TRUE(job);
        std::thread worker;
        if (round == 0) job->Run();
        if (round == 2) worker = std::thread([job] { job->Run(); });
        EXPECT_EQ(texture.Pixels(), expected) << "round " << round;
        if (worker.joinable()) worker.join();
        job->Run();                        // after it was taken: nothing
        EXPECT_FALSE(texture.DecodeJob()); // decoded: nothing left to do
        texture.DropFilePixels();
        texture.deviceId = 1; // uploaded and still on the device: needs no pixels
        EXPECT_FALSE(texture.DecodeJob());
        texture.deviceId = 0;
        EXPECT_TRUE(texture.DecodeJob()); // released after an upload: decodes again
    }
    Assets::SetRoot(previousRoot);
}

constexpr uint8_t Red[4] = {255, 0, 0, 255}, Green[4] = {0, 255, 0, 255}, Blue[4] = {0, 0, 255, 255},
                  Clear[4] = {0, 0, 0, 0};

/// An image of `width` columns whose rows are the given colours, top first.
std::vector<uint8_t> Rows(int width, const std::vector<const uint8_t*>& colours) {
    std::vector<uint8_t> rgba;
    for (const uint8_t* colour : colours) {
        for (int x = 0; x < width; ++x)
            rgba.insert(rgba.end(), colour, colour + 4);
    }
    return rgba;
}

/// Writes the image as a PNG below the current asset root.
void WritePng(const std::string& relativePath, int width, const std::vector<uint8_t>& rgba) {
    std::filesystem::path path = std::filesystem::path(Assets::Root()) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    int height = static_cast<int>(rgba.size() / 4 / width);
    ASSERT_TRUE(stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4));
}

TEST(Texture, StoresTheRowsBeforeTheRepeatedTail) {
    test::UseFixtureAssets();
    struct Case {
        const char* what;
        std::vector<const uint8_t*> rows;
        int stored;
    };
    const Case cases[] = {
        {"empty space below the art", {Red, Green, Clear, Clear, Clear}, 3},
        {"art down to the last row", {Clear, Red, Green}, 3},
        {"a coloured tail repeats too", {Red, Blue, Blue, Blue}, 2},
        {"one colour throughout", {Blue, Blue, Blue}, 1},
        {"a gap inside the art is kept", {Red, Clear, Clear, Green, Clear}, 5},
    };
    for (const Case& c : cases) {
        WritePng("Tail/image.png", 3, Rows(3, c.rows));
        Texture texture = Texture::FromFile("Tail/image.png", 3, static_cast<int>(c.rows.size()));
        texture.Pixels();
        EXPECT_EQ(texture.FitStoredHeight(), c.stored) << c.what;
        EXPECT_EQ(texture.Height(), static_cast<int>(c.rows.size())) << c.what;
    }
    // Pixels made in code keep whole steps of spare rows for their next changes.
    struct Made {
        int artRows, height, stored;
    };
    for (Made made : {Made{5, 300, 128}, Made{130, 300, 256}, Made{2, 3, 3}, Made{299, 300, 300}}) {
        std::vector<const uint8_t*> rows(made.artRows, Red);
        rows.resize(made.height, Clear);
        Texture texture = Texture::FromPixels(3, made.height, Rows(3, rows));
        EXPECT_EQ(texture.FitStoredHeight(), made.stored) << made.artRows << " of " << made.height;
    }
}

TEST(Texture, AFrameReachingIntoTheLeftOutRowsDrawsAsTheWholeImage) {
    ZC_NEED_OFFSCREEN_GL();
    test::UseFixtureAssets();
    // 8 red rows, 8 green, then 48 blue ones of which the device stores one. The frame spans the
    // green band and 40 rows of the tail; drawn 10 x at 4 ppu it stands 480 px tall on screen.
    std::vector<const uint8_t*> rows(8, Red);
    rows.insert(rows.end(), 8, Green);
    rows.insert(rows.end(), 48, Blue);
    WritePng("Atlas/tail.png", 8, Rows(8, rows));
    std::ofstream(std::filesystem::path(Assets::Root()) / "Atlas/tail.json")
        << R"({"image": "tail.png", "frames": [{"name": "Test/tail", "x": 0, "y": 8, "w": 8, "h": 48, "ppu": 4}]})";
    SpriteLibrary::Get().Reset();

    Scene scene;
    Time::Reset();
    Screen::SetSize(1080, 1920);
    Renderer& renderer = scene.AddSystem<Renderer>();
    ASSERT_TRUE(renderer.AttachGl());
    GameObject& eye = scene.CreateGameObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>().backgroundColor = Colors::Black;
    scene.CreateGameObject("Tail").AddComponent<SpriteRenderer>().SetSprite("Test/tail");
    scene.Frame(1.0f / 60);
    std::vector<uint8_t> image = renderer.Capture(1080, 1920);
    ASSERT_EQ(SpriteLibrary::Get().Find("Test/tail")->texture->StoredHeight(), 17);

    // The sprite stands from y 720 (top) to 1200 on the capture: green over its top sixth.
    const Color green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    struct Probe {
        int y;
        Color expected;
    };
    for (Probe probe :
         {Probe{730, green}, Probe{790, green}, Probe{820, blue}, Probe{1000, blue}, Probe{1190, blue}}) {
        Color actual = test::PixelAt(image, 1080, 540, probe.y);
        EXPECT_NEAR(actual.r, probe.expected.r, 0.02f) << "y " << probe.y;
        EXPECT_NEAR(actual.g, probe.expected.g, 0.02f) << "y " << probe.y;
        EXPECT_NEAR(actual.b, probe.expected.b, 0.02f) << "y " << probe.y;
    }
}

} // namespace
} // namespace zc
