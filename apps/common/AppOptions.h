// The command line both executables share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zc {

struct AppOptions {
    std::string assets;             // --assets DIR (default: the project's assets/)
    std::string prefsDir;           // --prefs-dir DIR (default: the platform's saves folder)
    std::optional<uint64_t> seed;   // --seed S
    std::optional<std::string> now; // --now "yyyy-MM-dd HH:mm:ss"
    std::optional<int> frames;      // --frames N
    std::string screenshot;         // --screenshot FILE
    int windowWidth = 0;            // --window WxH (0: the platform's default size)
    int windowHeight = 0;
    std::string script;          // --script FILE
    std::string ads = "ready";   // --ads ready|never|broken
    bool dev = false;            // --dev
    std::optional<int> language; // --lang zh|en: 1 Chinese, 2 English, for this run only
    std::string state;           // --state NAME: open a panel state of the layout check first
    bool layout = false;         // --layout (check: the panels' layout instead of the content)
    bool help = false;           // --help or -h: print the usage and exit 0
    std::vector<std::string> positional;
};

/// Parses argv[1..]; false with a message naming the bad argument.
bool ParseOptions(int argc, char** argv, AppOptions& options, std::string& error);

/// The usage text of an executable.
std::string UsageText(const std::string& program, bool sim);

} // namespace zc
