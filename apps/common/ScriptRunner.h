// Scripted runs: a text file of taps, drags, keys, waits and checks played
// against the running game, one frame at a time (tests, screenshots, people
// checking the game). One command per line; '#' starts a comment.
//
//   tap PATH                 press and release at the centre of a scene object
//                            ("UpCanvas_0/MainMenu/Bottom/Start")
//   tap PANEL.FIELD[I]       the object a field of an open panel refers to
//                            ("MainMenu.StartGameBtn", "Checkin.reward_items[2]")
//   tap X,Y                  reference-screen pixels (1080 x 1920, origin top-left)
//   drag X1,Y1 X2,Y2 SECONDS press, move and release over that many seconds
//   key NAME                 W, Space, Q, E, BackQuote, Escape
//   wait SECONDS             game time at the current time scale (real time while it is 0)
//   waitfor PANEL[|PANEL..] SECONDS   until one of them is the top panel
//   frames N                 N frames
//   focus lost|gained        the application loses or regains focus
//   screenshot FILE          the current frame as a PNG (windowed runs only)
//   dump                     the JSON of the sim's dump, on standard output
//   expect PATH active|inactive
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace zc {

class GameApp;

class ScriptRunner {
public:
    /// screenshot: writes the current frame, false on failure; empty when the run has no pictures.
    /// afterFrame: runs after every frame the script steps (the desktop finishes its GL frame there).
    ScriptRunner(GameApp& app, float frameTime, std::function<bool(const std::string&)> screenshot,
                 std::function<void()> afterFrame = {});

    /// Runs every line, after the game's first frame when none has run yet; false at the first
    /// failing line, with the message in *error ("script.txt:4: no object 'UpCanvas_0/Menu'").
    bool RunFile(const std::string& path, std::string* error);
    bool RunLines(const std::vector<std::string>& lines, const std::string& source, std::string* error);

private:
    /// A script line without its comment, and its words (the command first).
    struct Line {
        std::string text;
        std::vector<std::string> words;
    };
    struct Command;
    /// The commands by name, each with the number of words it takes (the table in ScriptRunner.cpp).
    static const Command Commands[];

    bool RunLine(const std::string& line, std::string* error);
    bool RunTap(const Line& line, std::string* error);
    bool RunDrag(const Line& line, std::string* error);
    bool RunKey(const Line& line, std::string* error);
    bool RunWait(const Line& line, std::string* error);
    bool RunWaitFor(const Line& line, std::string* error);
    bool RunFrames(const Line& line, std::string* error);
    bool RunFocus(const Line& line, std::string* error);
    bool RunScreenshot(const Line& line, std::string* error);
    bool RunDump(const Line& line, std::string* error);
    bool RunExpect(const Line& line, std::string* error);
    void Step();
    void StepFor(float seconds);
    std::optional<glm::vec2> ResolvePoint(const std::string& target, std::string* error);
    void Tap(glm::vec2 screen);

    GameApp& app_;
    float frameTime_;
    std::function<bool(const std::string&)> screenshot_;
    std::function<void()> afterFrame_;
};

/// Reference-screen pixels (origin top-left) to screen pixels (origin bottom-left).
glm::vec2 ReferenceToScreen(glm::vec2 reference);

} // namespace zc
