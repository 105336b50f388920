// A UI label: UTF-8 text (Chinese and Latin from the one font) in the element's
// rect with a font size in canvas units, colour, alignment, an optional outline,
// rich-text tags and word wrap, or one line shrunk to fit the rect's width. The
// layout is cached until a field, the rect or the canvas scale changes.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace zc {

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 40; // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;         // off: lines run past the rect's width
    bool shrinkToFit = false; // one line, in a smaller font where it is wider than the rect
    bool outline = false;
    Color outlineColor = Colors::Black;
    float outlineWidth = 2; // canvas units
    std::string fontPath = Font::DefaultPath;

    void SetText(std::string_view value) { text.assign(value); } // into the kept buffer
    /// The laid-out size in canvas units (lines' widest width, total height).
    glm::vec2 PreferredSize();
    /// The current layout in local units (glyph boxes, whether a word broke); null without a
    /// rect or font. Valid until a field, the rect or the canvas scale changes.
    const TextLayoutResult* LaidOut();

    void EmitUi(QuadBatch& batch) override;

private:
    TextStyle style_; // the fields as last laid out, kept for its storage
    TextLayoutCache cache_;
    TextLayoutCache natural_; // the one line at the full size, which shrinkToFit measures
};

} // namespace zc
