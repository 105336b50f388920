// Fuzz target: placeholder filling of language texts ("{0}", "{1:D2}", "{{"). Any pattern yields a
// text, and a pattern without braces comes back unchanged.
#include "game/tools/TextFormat.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zc;
    const std::string_view pattern = fuzz::AsText(data, size);
    const std::string filled = TextFormat(pattern, {120, "Banana", 37.5f, int64_t(-7)});
    if (pattern.find_first_of("{}") == std::string_view::npos) {
        fuzz::Require(filled == pattern, "a pattern without braces is kept as it is");
    }
    return 0;
}
