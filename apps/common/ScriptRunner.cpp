// The script commands, each a few frames of scripted input or a check.
#include "apps/common/ScriptRunner.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

#include "apps/common/GameApp.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Context.h"
#include "game/frame/UISystem.h"

namespace zc {

namespace {

// Plays a script against the game line by line: RunFile reads the lines, RunLines runs them in
// order, and RunLine finds the command in a table, checks its word count and calls its handler.
// Handlers feed Input and move the game on through Step, so the afterFrame_ callback follows every
// scripted frame. Tap targets of any form are turned by ResolvePoint into screen pixels with the
// origin at the bottom left. A handler that fails returns false with a message, RunLines adds the
// source and line number, and the script stops there.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The whole text must be a number: "1.5" passes, while "1.5s" and an empty text fail. out may
// already have been written when this returns false, as with "1.5s", so use it only on success.
bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

/// "X,Y" in reference pixels.
std::optional<glm::vec2> ParsePoint(const std::string& text) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    glm::vec2 p;
    // The split is at the first comma, so "540,960,1" fails because "960,1" is not a number.
    if (!ParseFloat(text.substr(0, comma), p.x) || !ParseFloat(text.substr(comma + 1), p.y))
        return std::nullopt;
    return p;
}

// Names are matched with their case. RunKey's error message lists them too, so a new key has to be
// added in both places.
std::optional<Key> ParseKey(const std::string& name) {
    static const std::pair<const char*, Key> keys[] = {
        {"W", Key::W}, {"Space", Key::Space},         {"Q", Key::Q},
        {"E", Key::E}, {"BackQuote", Key::BackQuote}, {"Escape", Key::Escape}};
    for (const auto& [keyName, key] : keys) {
        if (name == keyName) return key;
    }
    return std::nullopt;
}

/// The screen point at the centre of an object: its UI rect, else its world position.
std::optional<glm::vec2> CentreOf(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return rect->ScreenRect().Center();
    // An object without a rect can be placed only while there is a main camera; without one the
    // result is empty and ResolvePoint reports it.
    if (Camera* camera = Camera::Main())
        return glm::vec2(camera->WorldToScreenPoint(object.GetTransform().Position()));
    return std::nullopt;
}

/// "Panel.Field" or "Panel.Field[3]": the object a field of an open panel refers to.
GameObject* ResolveField(const std::string& target, std::string* error) {
    // ResolvePoint calls this only for a target with a dot. "Checkin.reward_items[2]" becomes the
    // panel "Checkin", the field "reward_items" and the index 2.
    size_t dot = target.find('.');
    std::string panelName = target.substr(0, dot);
    std::string field = target.substr(dot + 1);
    size_t index = 0;
    if (size_t bracket = field.find('['); bracket != std::string::npos) {
        size_t close = field.find(']', bracket);
        // The index is unsigned, so "[-1]" is refused just like "[]".
        if (close == std::string::npos ||
            std::from_chars(field.data() + bracket + 1, field.data() + close, index).ec != std::errc()) {
            *error = "bad index in '" + target + "'";
            return nullptr;
        }
        field = field.substr(0, bracket);
    }
    BaseUI* panel = Context::Interface().GetSystem<UISystem>().Find(panelName);
    // A panel that exists but is inactive counts as not open.
    if (!panel || !panel->GetGameObject().ActiveInHierarchy()) {
        *error = "panel '" + panelName + "' is not open";
        return nullptr;
    }
    // The actual class of the panel is needed here, since the fields are registered for that
    // class.
    const ComponentType* type = ComponentRegistry::Find(ComponentRegistry::NameOf(typeid(*panel)));
    const FieldInfo* info = type ? type->FindField(field) : nullptr;
    if (!info || !info->references) {
        *error = "panel '" + panelName + "' has no reference field '" + field + "'";
        return nullptr;
    }
    std::vector<GameObjectRef> refs = info->references(*panel);
    // Without brackets the index is 0, so a single reference and the first element of an array are
    // read the same way. An empty array fails the size test before anything is read from it.
    if (index >= refs.size() || !refs[index].Get()) {
        *error = "'" + target + "' refers to no object";
        return nullptr;
    }
    return refs[index].Get();
}

} // namespace

// Each axis has its own scale, and y is turned over. In a 540 x 960 window both scales are 0.5, so
// (540, 480) becomes (270, 720).
glm::vec2 ReferenceToScreen(glm::vec2 reference) {
    float scaleX = static_cast<float>(Screen::Width()) / 1080.0f;
    float scaleY = static_cast<float>(Screen::Height()) / 1920.0f;
    return {reference.x * scaleX, static_cast<float>(Screen::Height()) - reference.y * scaleY};
}

// The game is held by reference and has to outlive the runner. Either callback may be empty and is
// tested before it is called.
ScriptRunner::ScriptRunner(GameApp& app, float frameTime, std::function<bool(const std::string&)> screenshot,
                           std::function<void()> afterFrame)
    : app_(app), frameTime_(frameTime), screenshot_(std::move(screenshot)),
      afterFrame_(std::move(afterFrame)) {}

// The file is read to its end before any frame runs, so a script that cannot be opened leaves the
// game untouched.
bool ScriptRunner::RunFile(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read the script " + path;
        return false;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // The game's first frame opens the main menu: a script begins after it, so that its first
    // line can already tap the menu.
    if (Time::FrameCount() == 0) Step();
    return RunLines(lines, path, error);
}

// Line numbers count from 1 and include blank and comment lines, so they match the file. Unlike
// RunFile, this does not run the game's first frame.
bool ScriptRunner::RunLines(const std::vector<std::string>& lines, const std::string& source,
                            std::string* error) {
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string message;
        if (!RunLine(lines[i], &message)) {
            *error = source + ":" + std::to_string(i + 1) + ": " + message;
            return false;
        }
    }
    return true;
}

// The handlers step through here and do not call app_.Frame themselves, or afterFrame_ would miss
// a frame.
void ScriptRunner::Step() {
    app_.Frame(frameTime_);
    if (afterFrame_) afterFrame_();
}

void ScriptRunner::StepFor(float seconds) {
    // Game time at the current time scale; real time while the game is paused.
    float elapsed = 0;
    // The small margin absorbs rounding in the sum, which could otherwise cost an extra frame.
    // With frames of 0.02 s, waiting 0.1 s takes 5 frames at scale 1 and 3 at scale 2 (0.04, 0.08,
    // 0.12).
    while (elapsed + 1e-5f < seconds) {
        // Read before the step, because the frame itself may change the scale; it is counted at
        // the scale it began with.
        float scale = Time::TimeScale();
        Step();
        // At scale 0 the frame counts at its full length; otherwise elapsed would stand still and
        // a wait in a paused game would not end.
        elapsed += frameTime_ * (scale > 0 ? scale : 1.0f);
    }
}

// Press and release fall in separate frames, so the game sees the pointer held for one frame. The
// second step lets it handle the release before the next command.
void ScriptRunner::Tap(glm::vec2 screen) {
    Input::FeedPointerDown(screen);
    Step();
    Input::FeedPointerUp(screen);
    Step();
}

// Coordinates are tried first, then a panel field, then a scene path. A target with a slash is a
// path even when it also contains a dot, and a bare name with neither goes to the scene search.
std::optional<glm::vec2> ScriptRunner::ResolvePoint(const std::string& target, std::string* error) {
    if (auto point = ParsePoint(target)) return ReferenceToScreen(*point);
    GameObject* object = nullptr;
    if (target.find('/') == std::string::npos && target.find('.') != std::string::npos) {
        object = ResolveField(target, error);
        if (!object) return std::nullopt;
    } else {
        object = app_.GetScene().Find(target);
        if (!object) {
            *error = "no object '" + target + "'";
            return std::nullopt;
        }
    }
    // A tap at the place of an inactive object would land on whatever else is there, so it is
    // refused.
    if (!object->ActiveInHierarchy()) {
        *error = "'" + target + "' is not active";
        return std::nullopt;
    }
    auto centre = CentreOf(*object);
    if (!centre) *error = "'" + target + "' has no place on the screen";
    return centre;
}

// One script command: its name, the words it takes after the name, and what it does.
struct ScriptRunner::Command {
    const char* name;
    size_t arguments;
    bool (ScriptRunner::*run)(const Line& line, std::string* error);
};

// Adding a command: a Run… member and a row here.
const ScriptRunner::Command ScriptRunner::Commands[] = {
    {"tap", 1, &ScriptRunner::RunTap},         {"drag", 3, &ScriptRunner::RunDrag},
    {"key", 1, &ScriptRunner::RunKey},         {"wait", 1, &ScriptRunner::RunWait},
    {"waitfor", 2, &ScriptRunner::RunWaitFor}, {"frames", 1, &ScriptRunner::RunFrames},
    {"focus", 1, &ScriptRunner::RunFocus},     {"screenshot", 1, &ScriptRunner::RunScreenshot},
    {"dump", 0, &ScriptRunner::RunDump},       {"expect", 2, &ScriptRunner::RunExpect},
};

// Blank and comment lines succeed without running a frame.
bool ScriptRunner::RunLine(const std::string& rawLine, std::string* error) {
    // Everything from the first '#' is dropped, even inside a word, so no argument can contain
    // one. Without a '#', find gives npos and substr keeps the whole line.
    Line line{rawLine.substr(0, rawLine.find('#')), {}};
    line.words = Words(line.text);
    if (line.words.empty()) return true;
    const std::string& name = line.words[0];
    for (const Command& command : Commands) {
        if (name != command.name) continue;
        // words includes the command itself, so "drag" with 3 arguments needs exactly 4. The
        // handlers rely on this test and index words without checking its size.
        if (line.words.size() != command.arguments + 1) {
            *error =
                "'" + name + "' takes " + std::to_string(command.arguments) + " argument(s): " + line.text;
            return false;
        }
        return (this->*command.run)(line, error);
    }
    *error = "unknown command '" + name + "'";
    return false;
}

bool ScriptRunner::RunTap(const Line& line, std::string* error) {
    // Resolved before any input is fed, so a failed tap leaves no pointer pressed.
    auto point = ResolvePoint(line.words[1], error);
    if (!point) return false;
    Tap(*point);
    return true;
}

bool ScriptRunner::RunDrag(const Line& line, std::string* error) {
    // Both ends must be coordinates; unlike tap, a drag takes no object or field.
    auto from = ParsePoint(line.words[1]), to = ParsePoint(line.words[2]);
    float seconds = 0;
    if (!from || !to || !ParseFloat(line.words[3], seconds) || seconds < 0) {
        *error = "drag expects X1,Y1 X2,Y2 SECONDS: " + line.text;
        return false;
    }
    glm::vec2 a = ReferenceToScreen(*from), b = ReferenceToScreen(*to);
    Input::FeedPointerDown(a);
    Step();
    // Rounded to the nearest whole frame: 0.5 s at 60 frames a second gives 30 moves. The minimum
    // of one means a drag of 0 seconds still reaches its end point before the release.
    int steps = std::max(1, static_cast<int>(seconds / frameTime_ + 0.5f));
    for (int i = 1; i <= steps; ++i) {
        // i starts at 1 because the press already stands at a; at i = steps the pointer is at b,
        // where it is released.
        Input::FeedPointerMove(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
    Input::FeedPointerUp(b);
    Step();
    return true;
}

bool ScriptRunner::RunKey(const Line& line, std::string* error) {
    auto key = ParseKey(line.words[1]);
    if (!key) {
        *error = "unknown key '" + line.words[1] + "' (W, Space, Q, E, BackQuote, Escape)";
        return false;
    }
    // The key is down for one frame. No step follows the release, so the next command that runs a
    // frame is the first to show it to the game.
    Input::FeedKeyDown(*key);
    Step();
    Input::FeedKeyUp(*key);
    return true;
}

bool ScriptRunner::RunWait(const Line& line, std::string* error) {
    float seconds = 0;
    if (!ParseFloat(line.words[1], seconds) || seconds < 0) {
        *error = "wait expects SECONDS: " + line.text;
        return false;
    }
    StepFor(seconds);
    return true;
}

bool ScriptRunner::RunWaitFor(const Line& line, std::string* error) {
    float seconds = 0;
    if (!ParseFloat(line.words[2], seconds) || seconds < 0) {
        *error = "waitfor expects PANEL[|PANEL...] SECONDS: " + line.text;
        return false;
    }
    // "Reward|Win" is split into two names, and either of them on top ends the wait.
    std::vector<std::string> wanted;
    std::stringstream names(line.words[1]);
    for (std::string name; std::getline(names, name, '|');)
        wanted.push_back(name);
    auto& ui = Context::Interface().GetSystem<UISystem>();
    // The test comes before the step, so a panel already on top costs no frame and a limit of 0
    // tests exactly once. Time is counted in frame lengths whatever the time scale, so the limit
    // also holds in a paused game.
    for (float waited = 0;; waited += frameTime_) {
        if (BaseUI* top = ui.Top()) {
            for (const std::string& name : wanted) {
                if (top->GetGameObject().Name() == name) return true;
            }
        }
        if (waited >= seconds) {
            // Asked for again only to name the panel that is on top in its place, or "none".
            BaseUI* top = ui.Top();
            *error = "waited " + line.words[2] + " s for " + line.words[1] + "; the top panel is " +
                     (top ? "'" + top->GetGameObject().Name() + "'" : std::string("none"));
            return false;
        }
        Step();
    }
}

bool ScriptRunner::RunFrames(const Line& line, std::string* error) {
    const std::string& count = line.words[1];
    int frames = 0;
    if (std::from_chars(count.data(), count.data() + count.size(), frames).ec != std::errc() || frames < 0) {
        *error = "frames expects a whole number: " + line.text;
        return false;
    }
    for (int i = 0; i < frames; ++i)
        Step();
    return true;
}

bool ScriptRunner::RunFocus(const Line& line, std::string* error) {
    if (line.words[1] != "lost" && line.words[1] != "gained") {
        *error = "focus expects lost or gained: " + line.text;
        return false;
    }
    // The scene is told directly, without going through Input; the step then gives the game one
    // frame to react.
    app_.GetScene().BroadcastFocus(line.words[1] == "gained");
    Step();
    return true;
}

bool ScriptRunner::RunScreenshot(const Line& line, std::string* error) {
    if (!screenshot_) return true; // headless runs have no pictures
    if (!screenshot_(line.words[1])) {
        *error = "could not write the screenshot " + line.words[1];
        return false;
    }
    return true;
}

// Prints the present state without running a frame, indented by two spaces.
bool ScriptRunner::RunDump(const Line&, std::string*) {
    std::cout << app_.Dump().dump(2) << "\n";
    return true;
}

bool ScriptRunner::RunExpect(const Line& line, std::string* error) {
    const std::string& path = line.words[1];
    const std::string& state = line.words[2];
    if (state != "active" && state != "inactive") {
        *error = "expect takes PATH active|inactive: " + line.text;
        return false;
    }
    GameObject* object = app_.GetScene().Find(path);
    // A missing object fails for "inactive" as well, so a mistyped path cannot pass as a hidden
    // object.
    if (!object) {
        *error = "no object '" + path + "'";
        return false;
    }
    // An object under an inactive parent counts as inactive, even if it is switched on itself. The
    // test looks at the present moment and waits for nothing.
    if (object->ActiveInHierarchy() != (state == "active")) {
        *error = "expected '" + path + "' to be " + state;
        return false;
    }
    return true;
}

} // namespace zc
