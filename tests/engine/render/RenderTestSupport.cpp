// Fixture assets and the shared offscreen context.
#include "engine/render/RenderTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <stb/stb_image_write.h>
#include <unistd.h>
#include <vector>

#include "engine/platform/Assets.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

namespace zc::test {

namespace fs = std::filesystem;

namespace {

// Side of the square fixture image in pixels. Each frame in FixtureTable must end inside it; the
// furthest edges now are 48 across (40 + 8) and 32 down (20 + 12).
constexpr int AtlasSize = 64;

// Paints a rectangle of the RGBA image, rows top first, over whatever is there. Nothing is
// clipped, so the rectangle must lie inside the image.
void Fill(std::vector<uint8_t>& image, int x0, int y0, int w, int h, Color c) {
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            uint8_t* p = &image[(y * AtlasSize + x) * 4];
            p[0] = static_cast<uint8_t>(c.r * 255);
            p[1] = static_cast<uint8_t>(c.g * 255);
            p[2] = static_cast<uint8_t>(c.b * 255);
            p[3] = static_cast<uint8_t>(c.a * 255);
        }
    }
}

// The rectangles here must match the Fill calls in UseFixtureAssets, which paint the pixels these
// frames cut out.
const char* FixtureTable = R"({
  "image": "fixture.png",
  "frames": [
    { "name": "Test/red", "x": 0, "y": 0, "w": 16, "h": 16 },
    { "name": "Test/green", "x": 20, "y": 0, "w": 16, "h": 16 },
    { "name": "Test/blue_pivot", "x": 40, "y": 0, "w": 8, "h": 16, "pivot": [0, 0], "ppu": 8 },
    { "name": "Test/frame", "x": 0, "y": 20, "w": 12, "h": 12, "border": [4, 4, 4, 4] }
  ]
})";

fs::path FontSource() {
    return fs::path(ZC_TEST_ASSETS_DIR) / "Fonts/NotoSansSC-Subset.ttf";
}

} // namespace

void UseFixtureAssets() {
    // Built once per process; later calls only point back at the same folder, so files added by
    // AddFixtureFiles stay there for later tests.
    static fs::path root = [] {
        // The process id keeps test processes running at the same time out of each other's folder.
        fs::path dir = fs::temp_directory_path() / ("zc-render-fixture-" + std::to_string(getpid()));
        fs::create_directories(dir / "Atlas");
        fs::create_directories(dir / "Fonts");
        std::vector<uint8_t> image(AtlasSize * AtlasSize * 4, 0);
        Fill(image, 0, 0, 16, 16, {1, 0, 0, 1});
        Fill(image, 20, 0, 16, 16, {0, 1, 0, 1});
        Fill(image, 40, 0, 8, 16, {0, 0, 1, 1});
        Fill(image, 0, 20, 12, 12, {0, 0, 0, 1});
        // Painted after the black square to leave a 4 px rim around the white centre, matching the
        // frame's borders of 4.
        Fill(image, 4, 24, 4, 4, {1, 1, 1, 1});
        stbi_write_png((dir / "Atlas/fixture.png").c_str(), AtlasSize, AtlasSize, 4, image.data(),
                       AtlasSize * 4);
        std::ofstream(dir / "Atlas/fixture.json") << FixtureTable;
        fs::copy_file(FontSource(), dir / "Fonts/NotoSansSC-Subset.ttf",
                      fs::copy_options::overwrite_existing);
        return dir;
    }();
    Assets::SetRoot(root.string());
    SpriteLibrary::Get().Reset();
    Font::ResetAll();
}

// Copies into whatever root is current, so call UseFixtureAssets first. Files of the same name are
// overwritten, and the sprite and font caches are not cleared.
void AddFixtureFiles(const std::string& folder) {
    fs::copy(folder, Assets::Root(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void UseProjectAssets() {
    Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    SpriteLibrary::Get().Reset();
    Font::ResetAll();
}

/// Ends a process that made a GL context right after the results are printed. The leak
/// checker's final pass stops every thread, and the GL driver's threads and allocations
/// make it crash or report the driver's own memory; the tests without GL keep the check.
class ExitAfterResults : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
        // _Exit runs no static destructors or exit handlers and need not flush streams, so
        // buffered output is written out first.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(unit.Passed() ? 0 : 1);
    }
};

SdlPlatform* OffscreenGl(std::string* reason) {
    // Static like the platform: the opening is tried only once, and later calls still report why
    // it failed.
    static std::string failure;
    static std::unique_ptr<SdlPlatform> platform = [] {
        auto p = std::make_unique<SdlPlatform>();
        if (!p->Open({.width = 270, .height = 480, .hidden = true}, &failure))
            p.reset();
        else
            ::testing::UnitTest::GetInstance()->listeners().Append(new ExitAfterResults);
        return p;
    }();
    if (!platform && reason) *reason = failure;
    return platform.get();
}

// Only the exact value "true" counts; "1" or "TRUE" does not.
bool InCi() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

Color PixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    // Four bytes a pixel: at width 1080, pixel (540, 960) starts at byte (960 * 1080 + 540) * 4 =
    // 4149360. The caller keeps x and y inside the image.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

} // namespace zc::test
