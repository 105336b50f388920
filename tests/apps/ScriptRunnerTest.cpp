// Scripted runs against the real game headless: commands, timing and errors.
#include "apps/common/ScriptRunner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "StartedApp.h"

namespace zc {
namespace {

class ScriptRunnerTest : public StartedApp {
protected:
    bool Run(std::vector<std::string> lines, std::string* error) {
        ScriptRunner runner(app, 1.0f / 60.0f, nullptr);
        return runner.RunLines(lines, "test.script", error);
    }
};

TEST_F(ScriptRunnerTest, WaitCountsGameTimeAndKeysReachTheGame) {
    std::string error;
    ASSERT_TRUE(Run({"# comments and blank lines are skipped", "", "wait 1"}, &error)) << error;
    // The absolute count also shows that starting the app and the skipped lines cost no frame.
    EXPECT_EQ(Time::FrameCount(), 60);
    ASSERT_TRUE(Run({"key W"}, &error)) << error; // the launcher's fast-forward key
    EXPECT_EQ(Time::TimeScale(), 10.0f);
    // Counting from here leaves out whatever frames the key command used.
    int before = Time::FrameCount();
    ASSERT_TRUE(Run({"wait 1"}, &error)) << error; // ten times faster: 6 frames
    EXPECT_EQ(Time::FrameCount() - before, 6);
}

TEST_F(ScriptRunnerTest, ExpectChecksActivityByPath) {
    std::string error;
    EXPECT_TRUE(Run({"expect UpCanvas_0 active", "frames 2"}, &error)) << error;
    EXPECT_FALSE(Run({"expect UpCanvas_0 inactive"}, &error));
    EXPECT_EQ(error, "test.script:1: expected 'UpCanvas_0' to be inactive");
}

TEST_F(ScriptRunnerTest, BadLinesStopWithTheirLineNumber) {
    struct Case {
        std::string line;
        std::string message;
    };
    const Case cases[] = {
        {"jump 3", "test.script:2: unknown command 'jump'"},
        {"tap UpCanvas_0/NoSuchButton", "test.script:2: no object 'UpCanvas_0/NoSuchButton'"},
        {"tap Shop.CloseBtn", "test.script:2: panel 'Shop' is not open"},
        {"wait soon", "test.script:2: wait expects SECONDS: wait soon"},
        {"key F1", "test.script:2: unknown key 'F1' (W, Space, Q, E, BackQuote, Escape)"},
        {"waitfor Win 0.1", "test.script:2: waited 0.1 s for Win; the top panel is 'MainMenu'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Run({"frames 1", c.line}, &error)) << c.line;
        EXPECT_EQ(error, c.message);
    }
}

// A script file starts once the game's first frame has opened the main menu, so that its first
// line can tap it; lines run as such keep counting from the frame they are given.
TEST_F(ScriptRunnerTest, AScriptFileCanTapTheMenuOnItsFirstLine) {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zc-first-" + std::to_string(getpid()) + ".txt");
    std::ofstream(file) << "tap MainMenu.StartGameBtn\nwaitfor GamingSetting 10\n";
    ScriptRunner runner(app, 1.0f / 60.0f, nullptr);
    std::string error;
    EXPECT_TRUE(runner.RunFile(file.string(), &error)) << error;
    std::filesystem::remove(file);
}

TEST(ScriptCoordinates, ReferencePixelsMapToTheScreenWithYUp) {
    Screen::SetSize(540, 960);
    // The screen is half the reference size and y is turned over: the reference origin at the top
    // lands at y 960.
    EXPECT_EQ(ReferenceToScreen({0, 0}), glm::vec2(0, 960));
    EXPECT_EQ(ReferenceToScreen({1080, 1920}), glm::vec2(540, 0));
    // The screen size is shared, so 540 by 960 would carry over into later tests.
    Screen::SetSize(1080, 1920);
}

} // namespace
} // namespace zc
