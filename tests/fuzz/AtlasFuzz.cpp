// Fuzz target: atlas frame tables. The text is written as an atlas table beside a real image in a
// scratch assets folder and read into a fresh sprite index; a table either loads or is refused.
#include <filesystem>
#include <fstream>
#include <stb/stb_image_write.h>
#include <vector>

#include "engine/platform/Assets.h"
#include "engine/render/Sprite.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// A scratch assets folder with Atlas/fuzz.png, a small image the tables can name as "fuzz.png".
const std::filesystem::path& ScratchRoot() {
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() / ("zc-fuzz-atlas-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "Atlas");
        const std::vector<unsigned char> pixels(4 * 4 * 4, 0xff);
        stbi_write_png((dir / "Atlas" / "fuzz.png").c_str(), 4, 4, 4, pixels.data(), 4 * 4);
        zc::Assets::SetRoot(dir.string());
        return dir;
    }();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zc;
    fuzz::QuietLog();
    std::ofstream(ScratchRoot() / "Atlas" / "fuzz.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    SpriteLibrary library;
    library.LoadAtlas("Atlas/fuzz.json");
    return 0;
}
