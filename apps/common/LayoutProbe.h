// What the running UI shows, read after a real layout pass from the same rectangles the pointer
// routing hits: every visible element in draw order, and the faults a player would see in it
// (text that does not fit, a button or text drawn over, text crossing an icon or its frame).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace zc {

class GameObject;

/// A rectangle as it is drawn, turned with its element: corners in window pixels, in order.
struct LayoutQuad {
    glm::vec2 corner[4];
};

struct LayoutElement {
    std::string path;                 // scene path from the canvas root: "UpCanvas_0/GamingSetting/Open"
    std::string kind;                 // "Text", "Image", "Button" or "Toggle"
    UiRect rect;                      // window pixels, origin top-left
    UiRect ink{};                     // a text's glyphs (window pixels); the rect for the others
    LayoutQuad rectQuad{}, inkQuad{}; // the same, turned as drawn (the boxes above are around them)
    std::optional<std::string> text{};
    bool fits = true; // the text lies inside its rect and breaks no word
    bool wordBroken = false;
    bool pressable = false;              // a button or toggle the pointer can press
    bool blocksScreen = false;           // a pointer target over the whole window (a pop-up's dim)
    bool designedOverlap = false;        // at or below a LayoutOverlap mark that allows any overlap
    std::vector<std::string> overlaps{}; // names the marks above it allow overlapping
    const GameObject* object = nullptr;
};

/// The visible UI elements of every enabled canvas, in draw order (lowest first).
std::vector<LayoutElement> ProbeLayout();

/// The elements as the `layout` command prints them: path, kind, rect [x, y, w, h], text, fits.
/// LayoutLines prints the array one element a line.
nlohmann::ordered_json LayoutJson(const std::vector<LayoutElement>& elements);
std::string LayoutLines(const nlohmann::ordered_json& array);

/// The faults, one line each, naming the element by path. Elements drawn under the topmost
/// full-window pointer blocker are out of the player's reach and left out.
std::vector<std::string> LayoutProblems(const std::vector<LayoutElement>& elements);

} // namespace zc
