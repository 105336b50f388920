// zindlecrawl-sim: the game without a window or sound, for tests, tools and people.
#include <cstdio>
#include <iostream>

#include "apps/common/AppOptions.h"
#include "apps/common/ContentCheck.h"
#include "apps/common/GameApp.h"
#include "apps/common/LayoutProbe.h"
#include "apps/common/LayoutTour.h"
#include "apps/common/PanelFields.h"
#include "apps/common/ScriptRunner.h"
#include "apps/sim/SimBalance.h"
#include "apps/sim/SimCampaign.h"
#include "apps/sim/SimPlay.h"
#include "apps/sim/SimSoak.h"

using namespace zc;

namespace {

// Runs the game from the command line in fixed steps of 1/60 s and turns the outcome into text and
// an exit code. main hands soak, balance, campaign, play and bench the raw arguments; the other
// commands go through ParseOptions and are checked before the app starts. The Run functions here
// write results to stdout, and error messages and tallies to stderr. For these commands 2 means a
// bad command line, 1 a failure or problems found, and 0 success.
constexpr float SimFrameTime = 1.0f / 60.0f;

int RunDump(GameApp& app, const AppOptions& options) {
    // An explicit 0 dumps the state as Start left it.
    int frames = options.frames.value_or(2);
    for (int i = 0; i < frames; ++i)
        app.Frame(SimFrameTime);
    std::cout << app.Dump().dump(2) << "\n";
    app.Shutdown();
    return 0;
}

int RunScript(GameApp& app, const std::string& path) {
    ScriptRunner runner(app, SimFrameTime, nullptr);
    std::string error;
    bool ok = runner.RunFile(path, &error);
    // Shutdown comes before the result is judged, so a failed script closes the app too.
    app.Shutdown();
    if (!ok) {
        std::fprintf(stderr, "zindlecrawl-sim: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

/// Every visible UI element after the script, or after start-up and its opening animations.
int RunLayout(GameApp& app, const AppOptions& options) {
    std::string error;
    // The state is opened first, so a script given as well starts from it.
    if (!options.state.empty() && !OpenLayoutState(app, options.state, error)) {
        std::fprintf(stderr, "zindlecrawl-sim: %s\n", error.c_str());
        return 1;
    }
    if (!options.script.empty()) {
        ScriptRunner runner(app, SimFrameTime, nullptr);
        if (!runner.RunFile(options.script, &error)) {
            std::fprintf(stderr, "zindlecrawl-sim: %s\n", error.c_str());
            return 1;
        }
    }
    // The default 60 frames advance the game by one second before the probe. They also run after a
    // script, on top of the frames it took.
    int frames = options.frames.value_or(60);
    for (int i = 0; i < frames; ++i)
        app.Frame(SimFrameTime);
    std::cout << LayoutLines(LayoutJson(ProbeLayout())) << "\n";
    app.Shutdown();
    return 0;
}

// Needs no app from main, only the options, which reach CheckLayout inside the tour definition.
// With the tally on stderr, piped output holds nothing but problems, one per line.
int RunLayoutCheck(const AppOptions& options) {
    LayoutTourDef def;
    def.options = options;
    std::vector<std::string> problems = CheckLayout(def);
    for (const std::string& problem : problems)
        std::cout << problem << "\n";
    std::cerr << (problems.empty() ? "check --layout: no problems\n"
                                   : "check --layout: " + std::to_string(problems.size()) + " problem(s)\n");
    return problems.empty() ? 0 : 1;
}

// Reads the scene of the app main has started; panel is empty when the command line names none.
int RunFields(GameApp& app, const std::string& panel) {
    std::vector<std::string> lines;
    std::string error;
    if (!PanelFieldLines(app.GetScene(), panel, lines, error)) {
        std::fprintf(stderr, "zindlecrawl-sim: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& line : lines)
        std::cout << line << "\n";
    return 0;
}

// main calls this only after Start has succeeded, so a failing start ends the run before any
// content problem is listed.
int RunCheck() {
    std::vector<std::string> problems = CheckContent();
    for (const std::string& problem : problems)
        std::cout << problem << "\n";
    std::cerr << (problems.empty() ? "check: no problems\n"
                                   : "check: " + std::to_string(problems.size()) + " problem(s)\n");
    return problems.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Anywhere on the line, so that "play --help" answers too.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::printf("%s", UsageText("zindlecrawl-sim", true).c_str());
            return 0;
        }
    }
    // These five are matched only as the first argument. With an option in front they fall through
    // to ParseOptions and end with exit code 2.
    if (argc > 1 && std::string(argv[1]) == "soak") return RunSoakCommand(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "balance") return RunBalance(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "campaign") return RunCampaign(argc, argv);
    if (argc > 1 && (std::string(argv[1]) == "play" || std::string(argv[1]) == "bench"))
        return RunSimCommand(argc, argv);
    AppOptions options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error) || options.positional.empty()) {
        if (!error.empty()) std::fprintf(stderr, "zindlecrawl-sim: %s\n", error.c_str());
        std::fprintf(stderr, "%s", UsageText("zindlecrawl-sim", true).c_str());
        return 2;
    }
    const std::string& command = options.positional[0];
    // The command itself counts as a positional, so "script run.txt" has size 2.
    if (command == "script" && options.positional.size() != 2) {
        std::fprintf(stderr, "zindlecrawl-sim: script needs the script file\n");
        return 2;
    }
    if (command == "fields" && options.positional.size() > 2) {
        std::fprintf(stderr, "zindlecrawl-sim: fields takes at most one panel name\n");
        return 2;
    }
    if (command != "dump" && command != "check" && command != "script" && command != "layout" &&
        command != "fields") {
        std::fprintf(stderr, "zindlecrawl-sim: unknown command '%s'\n%s", command.c_str(),
                     UsageText("zindlecrawl-sim", true).c_str());
        return 2;
    }
    // Has to stay ahead of the GameApp below, as this check runs without an app started here.
    if (command == "check" && options.layout) return RunLayoutCheck(options);
    GameApp app;
    if (!app.Start(options, true, error)) {
        std::fprintf(stderr, "zindlecrawl-sim: %s\n", error.c_str());
        return 1;
    }
    if (command == "check") return RunCheck();
    if (command == "script") return RunScript(app, options.positional[1]);
    if (command == "layout") return RunLayout(app, options);
    if (command == "fields")
        return RunFields(app, options.positional.size() > 1 ? options.positional[1] : "");
    // Only dump is left, since unknown names were turned away above.
    return RunDump(app, options);
}
