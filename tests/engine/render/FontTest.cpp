// Font files that are damaged are refused before the rasteriser reads them.
#include "engine/render/Font.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/render/RenderTestSupport.h"

namespace zc {
namespace {

// Feeds broken font files to the font loader and checks how glyphs are placed in the atlas. Each
// broken file is written into the fixture assets, must yield no font and exactly one error naming
// it, and is then deleted. The glyph test uses the default font and reads packing order from the u
// coordinates.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A TrueType header of one table whose record says where the table lies.
std::string OneTableFont(uint32_t offset, uint32_t length) {
    // The length is explicit because the literal is full of nulls. The bytes are the version, a
    // table count of 1 and three search fields left at zero.
    std::string bytes("\0\1\0\0\0\1\0\0\0\0\0\0", 12);
    bytes += "head";
    bytes += std::string(4, '\0');
    for (uint32_t value : {offset, length}) {
        // Font files store numbers with the high byte first.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += char((value >> shift) & 0xff);
    }
    // 12 bytes of header, a 16-byte record and 64 bytes of data: 92 in all.
    return bytes + std::string(64, '\0');
}

TEST(Font, RefusesDamagedFilesNamingThem) {
    test::UseFixtureAssets();
    const std::filesystem::path fonts = std::filesystem::path(Assets::Root()) / "Fonts";
    const std::string real = ReadBytes(fonts / "NotoSansSC-Subset.ttf");
    // A missing file reads as empty text, and the cut-down cases would then test nothing.
    ASSERT_GT(real.size(), 1000u);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // In TableBeyondEnd the table starts right behind the record at 28 but would end at 1028 of 92
    // bytes. In TableOffsetWraps the sum 0xfffffff0 + 0x20 overflows 32 bits to 0x10, which looks
    // like a place inside the file.
    const Case cases[] = {
        {"Empty", ""},
        {"Tiny", std::string("\0\1\0\0", 4)},
        {"Half", real.substr(0, real.size() / 2)},
        {"NoDirectory", real.substr(0, 20)},
        {"TableBeyondEnd", OneTableFont(28, 1000)},
        {"TableOffsetWraps", OneTableFont(0xfffffff0u, 0x20)},
        {"CutCollection", std::string("ttcf\0\1\0\0\0\0\0\1", 12)},
    };
    std::vector<std::string> errors;
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Fonts/") + c.name;
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before Font::Get opens it.
        std::ofstream(fonts / (std::string(c.name) + ".ttf"), std::ios::binary | std::ios::trunc) << c.bytes;
        errors.clear();
        EXPECT_EQ(Font::Get(path), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        std::filesystem::remove(fonts / (std::string(c.name) + ".ttf"));
    }
    Log::SetSink(previous);
    EXPECT_NE(Font::Get(), nullptr) << "the sound font still loads";
}

TEST(Font, NumberGlyphsArriveTogether) {
    // A count that first reaches 7 mid-battle must find its glyph made when the first digit was.
    test::UseFixtureAssets();
    Font* font = Font::Get();
    ASSERT_NE(font, nullptr);
    font->GetGlyph('3', 30);
    // Glyphs are packed from left to right, so A's u marks the moment it was added: anything
    // smaller was there before it, anything larger came later.
    const float letter = font->GetGlyph('A', 30).uv.x;
    for (char c : {'0', '7', '9', '+', '-'})
        EXPECT_LT(font->GetGlyph(c, 30).uv.x, letter) << c << " was packed with the 3, before the A";
    EXPECT_GT(font->GetGlyph('7', 30, 2).uv.x, letter) << "an outlined size is a set of its own";
}

} // namespace
} // namespace zc
