// Fuzz target: rich-text markup through the parser and the line layout with the game's real font, as a
// label shows a language text. Runs keep their promise: adjacent runs differ in style and none is empty.
#include "engine/platform/Assets.h"
#include "engine/render/Font.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zc;
    fuzz::QuietLog();
    static Font* font = (Assets::SetRoot(ZC_FUZZ_ASSETS_DIR), Font::Get());
    fuzz::Require(font != nullptr, "the game's font loads");

    std::vector<TextRun> runs = ParseRichText(fuzz::AsText(data, size), 40, Colors::White);
    for (size_t i = 0; i < runs.size(); ++i) {
        fuzz::Require(!runs[i].text.empty(), "no run is empty");
        fuzz::Require(i == 0 || !(runs[i - 1].size == runs[i].size && runs[i - 1].color == runs[i].color &&
                                  runs[i - 1].bold == runs[i].bold),
                      "adjacent runs differ in style");
    }
    TextLayoutInput input{.runs = std::move(runs), .rectMin = {0, 0}, .rectMax = {400, 120}};
    input.outline = size % 2 == 1;
    LayoutText(*font, input);
    return 0;
}
