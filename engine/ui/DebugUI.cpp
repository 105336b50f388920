// Debug UI layout cursor, click tracking and drawing.
#include "engine/ui/DebugUI.h"

#include <algorithm>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Input.h"
#include "engine/render/Font.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Canvas.h"

namespace zc::DebugUI {

namespace {

// Turns immediate-mode calls into clickable, drawn buttons through one static state that both
// passes share. BeginPass clears the area stack and button counter, the layout calls then move a
// cursor down the top area, and EndPass drops the batch. A button is known only by its call order,
// so the input and draw passes must issue the same buttons in the same order. The input pass
// records where a press began, and the draw pass reads that to shade the held button.
struct Area {
    glm::vec2 origin;
    float cursorY;
};

struct State {
    Pass pass = Pass::Input;
    QuadBatch* batch = nullptr;
    std::vector<Area> areas;
    int buttonIndex = 0;
    int pressedButton = -1; // index of the button the current press began on
};

State& Gui() {
    static State state;
    return state;
}

/// Screen pixels per debug UI unit: the canvas scale, but never so small that a 50-unit row
/// drops under 44 pixels, the least a finger hits reliably (a 412-wide phone would give 19).
float Scale() {
    constexpr float FingerRows = 44.0f / 50.0f;
    return std::max(Canvas::ScaleFactor(), FingerRows);
}

/// Debug UI units (top-left origin) to screen pixels (bottom-left origin).
glm::vec2 ToScreen(glm::vec2 p) {
    float scale = Scale();
    // The y axis flips here: at scale 1 on a 1000-pixel-high screen, unit y 200 becomes pixel 800.
    return {p.x * scale, static_cast<float>(Screen::Height()) - p.y * scale};
}

bool Inside(glm::vec2 screen, glm::vec2 min, glm::vec2 max) {
    return screen.x >= min.x && screen.x <= max.x && screen.y >= min.y && screen.y <= max.y;
}

void DrawLabel(QuadBatch& batch, std::string_view label, glm::vec2 min, glm::vec2 max) {
    Font* font = Font::Get();
    if (!font) return;
    TextLayoutInput in;
    in.runs = {{std::string(label), 20 * Scale(), Colors::White, false}};
    in.rectMin = min;
    in.rectMax = max;
    in.alignment = TextAnchor::MiddleCenter;
    EmitGlyphs(batch, LayoutText(*font, in), Affine2{}, Colors::White);
}

} // namespace

void BeginPass(Pass pass, QuadBatch* batch) {
    State& s = Gui();
    s.pass = pass;
    s.batch = batch;
    s.areas.clear();
    s.buttonIndex = 0;
}

void EndPass() {
    State& s = Gui();
    // Cleared only after the pass's buttons have run, because Button still compares against it on
    // release. This also ends a press released off its button.
    if (s.pass == Pass::Input && Input::GetMouseButtonUp(0)) s.pressedButton = -1;
    s.batch = nullptr;
}

void BeginArea(float x, float y, float width, float height) {
    Gui().areas.push_back({{x, y}, y});
}

void EndArea() {
    if (!Gui().areas.empty()) Gui().areas.pop_back();
}

void BeginVertical() {}

void EndVertical() {}

void Space(float pixels) {
    if (!Gui().areas.empty()) Gui().areas.back().cursorY += pixels;
}

bool Button(std::string_view label, float width, float height) {
    State& s = Gui();
    // A button outside any area gets one at the top-left corner, so back() has an element.
    if (s.areas.empty()) s.areas.push_back({{0, 0}, 0});
    Area& area = s.areas.back();
    glm::vec2 topLeft(area.origin.x, area.cursorY);
    area.cursorY += height;
    int index = s.buttonIndex++;
    glm::vec2 a = ToScreen(topLeft), b = ToScreen(topLeft + glm::vec2(width, height));
    // After the flip the unit rect's top has the larger y, so the minimum y comes from the
    // bottom-right corner.
    glm::vec2 min(a.x, b.y), max(b.x, a.y);
    glm::vec2 pointer = Input::MousePosition();
    if (s.pass == Pass::Draw) {
        if (!s.batch) return false;
        bool held = s.pressedButton == index && Input::GetMouseButton(0);
        Color face = held ? Color(0.35f, 0.35f, 0.4f, 0.9f) : Color(0.15f, 0.15f, 0.18f, 0.85f);
        s.batch->AddRect(&SpriteLibrary::Get().WhiteTexture(), min, max, glm::vec4(0, 0, 1, 1),
                         PackColor(face));
        DrawLabel(*s.batch, label, min, max);
        return false;
    }
    // Recorded before the release test, so a press and release within one pass still count as a
    // click.
    if (Input::GetMouseButtonDown(0) && Inside(pointer, min, max)) s.pressedButton = index;
    return Input::GetMouseButtonUp(0) && s.pressedButton == index && Inside(pointer, min, max);
}

} // namespace zc::DebugUI
