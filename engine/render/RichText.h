// Rich-text markup to styled runs: <size=N%>, <size=N>, <color=#RRGGBB[AA]>
// (and a few colour names), <b>, each with its closing tag. Unknown tags and
// closings without an open tag of their kind stay in the text as written; an
// open tag without a closing lasts to the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace zc {

struct TextRun {
    std::string text; // UTF-8
    float size;       // font size (the label's units)
    Color color;
    bool bold;

    bool operator==(const TextRun&) const = default;
};

/// Runs of equal style, in order; adjacent runs always differ in style.
std::vector<TextRun> ParseRichText(std::string_view markup, float baseSize, Color baseColor);

} // namespace zc
