// The atlas index, read without GL.
#include "engine/render/Sprite.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

#include "engine/render/RenderTestSupport.h"

namespace zc {
namespace {

// Checks how SpriteLibrary turns atlas tables into sprites: the defaults and uv rectangle of an
// indexed frame, the pixels of its texture, and the refusal of malformed tables. The first two
// tests look sprites up in the shared library over the fixture assets. The last writes one damaged
// table after another to disk and loads each into a library of its own, so the shared index is not
// involved, while a log sink collects the errors to compare.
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
    // The frame covers image rows 0 to 16 of 64, so its bottom edge is at v 16 / 64 = 0.25 and its
    // top edge at 0. uv therefore holds left, bottom, right, top, and v grows down the image.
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
    // 64 x 64 pixels of 4 bytes make 16384. A wrong size ends the test here, before PixelAt reads
    // from the buffer.
    ASSERT_EQ(pixels.size(), 64u * 64 * 4);
    Color c = test::PixelAt(pixels, 64, 25, 5);
    EXPECT_EQ(c, Color(0, 1, 0, 1));
}

// Damaged tables beside the fixture image: a broken table is refused, a broken frame is skipped, and
// each refusal is one error naming the table file; the sound frames of the table stay usable.
TEST(SpriteLibrary, RefusesDamagedTablesAndFrames) {
    test::UseFixtureAssets();
    std::vector<std::string> errors;
    // The sink refers to the local errors vector, so the previous sink has to be back in place
    // before this function ends.
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // Follows the broken frame in the tables, so finding it afterwards shows that loading went on
    // past the skipped frame.
    const std::string good = R"({"name": "Bad/good", "x": 0, "y": 0, "w": 16, "h": 16})";
    struct Case {
        std::string table;
        bool keepsGoodFrame; // false: the whole table is refused
        const char* message;
    };
    // The numbers sit just past a limit or far beyond it: x 60 plus w 8 ends at 68 in an image 64
    // wide, and 1e300 is a valid double but too large for a float.
    const Case cases[] = {
        {R"({"image": 5, "frames": [])", false, "not an atlas table"},
        {R"({"image": "fixture.png", "frames": {}})", false, "not an atlas table"},
        {R"([1, 2])", false, "not an atlas table"},
        {R"({"image": "fixture.png", "frames": [1, )" + good + "]}", true, "frame 0 skipped: not an object"},
        {R"({"image": "fixture.png", "frames": [{"name": 7}, )" + good + "]}", true, "needs a \"name\" text"},
        {R"({"image": "fixture.png", "frames": [{"name": "a", "x": "1"}, )" + good + "]}", true,
         "float range"},
        {R"({"image": "fixture.png", "frames": [{"name": "a", "w": 1e300, "h": 4}, )" + good + "]}", true,
         "float range"},
        {R"({"image": "fixture.png", "frames": [{"name": "a", "w": 4, "h": 4, "pivot": [0, "x"]}, )" + good +
             "]}",
         true, "float range"},
        {R"({"image": "fixture.png", "frames": [{"name": "a", "w": 0, "h": 4}, )" + good + "]}", true,
         "size out of range"},
        {R"({"image": "fixture.png", "frames": [{"name": "a", "w": 9000, "h": 4}, )" + good + "]}", true,
         "size out of range"},
        {R"({"image": "fixture.png", "frames": [{"name": "a", "x": 60, "w": 8, "h": 4}, )" + good + "]}",
         true, "outside the image"},
        {R"({"image": "fixture.png", "frames": [{"name": "a", "x": -1, "w": 8, "h": 4}, )" + good + "]}",
         true, "outside the image"},
        {R"({"image": "fixture.png", "frames": [{"name": "a", "w": 8, "h": 4, "ppu": 0}, )" + good + "]}",
         true, "must be positive"},
    };
    const std::filesystem::path table = std::filesystem::path(Assets::Root()) / "Atlas/damaged.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadAtlas reads it.
        std::ofstream(table, std::ios::trunc) << c.table;
        errors.clear();
        // A new library for each case: in a reused one, a "Bad/good" kept from an earlier table
        // would still be found.
        SpriteLibrary library;
        // False means that something was refused, not that nothing was loaded: it is also the
        // result when the good frame is kept.
        EXPECT_FALSE(library.LoadAtlas("Atlas/damaged.json"));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Atlas/damaged.json"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        EXPECT_EQ(library.Contains("Bad/good"), c.keepsGoodFrame);
        EXPECT_FALSE(library.Contains("a"));
    }
    std::filesystem::remove(table);
    Log::SetSink(previous);
}

} // namespace
} // namespace zc
