// Command-line parsing.
#include "apps/common/AppOptions.h"

#include <charconv>
#include <cstring>

namespace zc {

namespace {

// Turns the command line into an AppOptions and builds the usage text. The parser walks argv once
// and compares each argument with the known names; options that carry a value pull the next
// argument through a local lambda, and numbers must fill their whole argument. The first bad
// argument ends the walk with a message in error, while options stored before it stay set, so a
// caller should drop the struct on false. The usage text joins one of two heads to a shared tail.
// Nothing ties parser and text together: a new option needs a change in both.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    // from_chars skips no leading spaces and takes no plus sign, and a minus only for signed
    // types, so "-1" fails for the unsigned seed but parses for an int. On failure out keeps its
    // old value.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The end test refuses trailing characters: "12x" yields 12 but stops at the x, so ptr differs
    // from end. Empty text fails through ec.
    return ec == std::errc() && ptr == end;
}

} // namespace

bool ParseOptions(int argc, char** argv, AppOptions& options, std::string& error) {
    // Starts at 1 because argv[0] holds the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Captures i by reference, so taking a value also moves the loop on: for "--seed 7 --dev",
        // i goes from 1 to 2 here and the loop's own step reaches 3. The next argument is taken as
        // it stands, even with a leading dash, which is how "--frames -5" gets as far as its range
        // check.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--assets") {
            // On false the lambda has already filled error, so the branches just pass the failure
            // on.
            if (!value(options.assets)) return false;
        } else if (arg == "--prefs-dir") {
            if (!value(options.prefsDir)) return false;
        } else if (arg == "--seed") {
            // Parsed into a local so that the optional in options is set by a valid number alone;
            // 0 is a seed like any other and differs from "not given".
            uint64_t seed = 0;
            if (!value(text)) return false;
            if (!ParseNumber(text, seed)) {
                error = "--seed expects a whole number, not '" + text + "'";
                return false;
            }
            options.seed = seed;
        } else if (arg == "--now") {
            if (!value(text)) return false;
            // Kept as text here; GameApp::Start hands it to the clock and reports a malformed
            // time.
            options.now = text;
        } else if (arg == "--frames") {
            int frames = 0;
            if (!value(text)) return false;
            if (!ParseNumber(text, frames) || frames < 0) {
                error = "--frames expects a whole number of 0 or more, not '" + text + "'";
                return false;
            }
            options.frames = frames;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot)) return false;
        } else if (arg == "--window") {
            if (!value(text)) return false;
            size_t x = text.find('x');
            // For "412x915" the x is at 3, giving "412" and "915". The npos test must come first,
            // since the substr calls rely on a found x. "412x" leaves an empty second part and
            // "412x915x2" leaves "915x2"; both fail to parse. The numbers go straight into
            // options, so a bad height can leave the width already set.
            if (x == std::string::npos || !ParseNumber(text.substr(0, x), options.windowWidth) ||
                !ParseNumber(text.substr(x + 1), options.windowHeight) || options.windowWidth <= 0 ||
                options.windowHeight <= 0) {
                error = "--window expects WIDTHxHEIGHT, for instance 412x915, not '" + text + "'";
                return false;
            }
        } else if (arg == "--script") {
            if (!value(options.script)) return false;
        } else if (arg == "--ads") {
            if (!value(options.ads)) return false;
            // The value is stored before it is tested; these three words are the ones that may
            // reach MakeAdProvider through GameApp::Start.
            if (options.ads != "ready" && options.ads != "never" && options.ads != "broken") {
                error = "--ads expects ready, never or broken, not '" + options.ads + "'";
                return false;
            }
        } else if (arg == "--dev") {
            options.dev = true;
        } else if (arg == "--lang") {
            if (!value(text)) return false;
            if (text != "zh" && text != "en") {
                error = "--lang expects zh or en, not '" + text + "'";
                return false;
            }
            // GameApp::Start copies this number into ConfigModel's LangIndex, so the mapping must
            // agree with the one used there.
            options.language = text == "zh" ? 1 : 2;
        } else if (arg == "--state") {
            if (!value(options.state)) return false;
        } else if (arg == "--layout") {
            options.layout = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg.rfind("--", 0) == 0) {
            // Searching backwards from position 0 can match only at the start, which makes the
            // condition a prefix test.
            error = "unknown option " + arg;
            return false;
        } else {
            // Whatever does not start with two dashes lands here in its given order, including a
            // single-dash word other than -h. Its meaning is not checked at this point.
            options.positional.push_back(arg);
        }
    }
    return true;
}

std::string UsageText(const std::string& program, bool sim) {
    // These lines close both versions of the text, so an option that both executables describe
    // alike belongs here.
    std::string common =
        "  --assets DIR        read resource paths from DIR (default: the project's assets/)\n"
        "  --prefs-dir DIR     keep saves in DIR\n"
        "  --seed S            seed the game's random generator\n"
        "  --now TIME          fix the clock, \"yyyy-MM-dd HH:mm:ss\"\n"
        "  --ads MODE          simulated advertisements: ready (the default: a video is ready a second\n"
        "                      after the last one and plays as an overlay), never (none is ever ready)\n"
        "                      or broken (every call fails)\n"
        "  --dev               show the developer panel\n"
        "  --lang zh|en        show the texts in Chinese or English for this run\n"
        "  --state NAME        open a panel state of the layout check first (\"check-in signed\")\n"
        "  -h, --help          print this text and exit\n";
    if (sim) {
        return "usage: " + program +
               " COMMAND [options]\n"
               "commands:\n"
               "  dump [--frames N]   run N frames headless (default 2) and print the game state as JSON\n"
               "  check               check every template and asset; exit 1 on any problem\n"
               "  check --layout      open every panel state at four window sizes in both languages and\n"
               "                      report text that does not fit and elements drawn over; exit 1 on any\n"
               "  layout [--window WxH] [--lang zh|en] [--state NAME] [--script FILE]\n"
               "                      every visible UI element after the state and script (or start-up), as "
               "JSON\n"
               "  script FILE         run a script of taps, drags and checks headless\n"
               "  fields [PANEL]      every panel's reference fields (or one panel's) and the object\n"
               "                      path each points to: the names a script's tap PANEL.FIELD takes\n"
               "  play --level N [--seed S] [--hero H] [--hero-level L] [--revives none|all] [--json]\n"
               "                      play one battle with the autoplay bot and print its outcome\n"
               "  balance [--levels 0-19] [--hero-levels 1,5,10] [--seeds K] [--jobs J] [--out DIR]\n"
               "                      play the bot over a grid; write balance.csv and a chart\n"
               "  bench [--level N] [--frames F]\n"
               "                      frame cost of the heaviest battle\n"
               "  campaign [--seed S | --seeds K] [--profile free|ads|both] [--levels N] [--jobs J] [--out "
               "DIR]\n"
               "                      simulated players from a fresh save through the levels\n"
               "  soak [--battles N] [--levels 0-19] [--seed S]\n"
               "                      many battles in one process, memory after each\n"
               "options:\n" +
               common;
    }
    return "usage: " + program +
           " [options]\n"
           "  --frames N          quit after N frames\n"
           "  --screenshot FILE   with --frames: write the last frame as a PNG (1080 x 1920, or the --window "
           "size)\n"
           "  --window WxH        open the window at this size in points\n"
           "  --script FILE       play a script of taps, drags and checks\n" +
           common;
}

} // namespace zc
