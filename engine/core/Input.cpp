// Input and screen state.
#include "engine/core/Input.h"

#include <array>

namespace zc {

namespace {

// The down and up flags last until EndFrame, the held flags until the matching release, so a press
// and release fed in one frame leave pointerDown and pointerUp both true and pointerHeld false.
struct InputState {
    bool pointerHeld = false;
    bool pointerDown = false;
    bool pointerUp = false;
    glm::vec2 pointer{0, 0};
    std::array<bool, static_cast<size_t>(Key::Count)> held{};
    std::array<bool, static_cast<size_t>(Key::Count)> down{};
};

InputState& State() {
    static InputState state;
    return state;
}

struct ScreenState {
    int width = 1080;
    int height = 1920;
};

ScreenState& ScreenSize() {
    static ScreenState state;
    return state;
}

size_t Index(Key key) {
    return static_cast<size_t>(key);
}

} // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().pointerDown;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && State().pointerHeld;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().pointerUp;
}
glm::vec2 Input::MousePosition() {
    return State().pointer;
}
// Key::Count is the arrays' size, so as an index it would lie one past their end; it reads as not
// pressed.
bool Input::GetKeyDown(Key key) {
    return key != Key::Count && State().down[Index(key)];
}
bool Input::GetKey(Key key) {
    return key != Key::Count && State().held[Index(key)];
}

void Input::FeedPointerDown(glm::vec2 position) {
    InputState& s = State();
    s.pointer = position;
    s.pointerDown = true;
    s.pointerHeld = true;
}

void Input::FeedPointerMove(glm::vec2 position) {
    State().pointer = position;
}

void Input::FeedPointerUp(glm::vec2 position) {
    InputState& s = State();
    s.pointer = position;
    s.pointerUp = true;
    s.pointerHeld = false;
}

void Input::FeedKeyDown(Key key) {
    if (key == Key::Count) return;
    InputState& s = State();
    // Tested before held is set: a repeated feed of a key still held, such as keyboard
    // auto-repeat, gives no second press.
    if (!s.held[Index(key)]) s.down[Index(key)] = true;
    s.held[Index(key)] = true;
}

void Input::FeedKeyUp(Key key) {
    if (key == Key::Count) return;
    // The down flag stays, so a tap shorter than a frame is still seen by GetKeyDown.
    State().held[Index(key)] = false;
}

// Call after the frame's readers and before the next feeds, or presses are lost unseen.
void Input::EndFrame() {
    InputState& s = State();
    s.pointerDown = false;
    s.pointerUp = false;
    s.down.fill(false);
}

void Input::Reset() {
    // Held keys are forgotten too, but the screen size, kept apart, survives.
    State() = InputState{};
}

int Screen::Width() {
    return ScreenSize().width;
}
int Screen::Height() {
    return ScreenSize().height;
}
void Screen::SetSize(int width, int height) {
    ScreenSize().width = width;
    ScreenSize().height = height;
}

} // namespace zc
