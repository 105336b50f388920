// Fuzz target: atlas frame tables. The text is written as an atlas table beside a real image in a
// scratch assets folder and read into a fresh sprite index; a table either loads or is refused.
#include <stb/stb_image_write.h>
#include <vector>

#include "engine/render/Sprite.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zc;
    fuzz::QuietLog();
    // A small image the tables can name as "fuzz.png".
    static const bool imageWritten = [] {
        const std::vector<unsigned char> pixels(4 * 4 * 4, 0xff);
        const std::filesystem::path image = fuzz::ScratchAssets() / "Atlas" / "fuzz.png";
        std::filesystem::create_directories(image.parent_path());
        return stbi_write_png(image.c_str(), 4, 4, 4, pixels.data(), 4 * 4) != 0;
    }();
    fuzz::Require(imageWritten, "the scratch atlas image is written");
    fuzz::WriteScratchFile("Atlas/fuzz.json", data, size);
    SpriteLibrary library;
    library.LoadAtlas("Atlas/fuzz.json");
    return 0;
}
