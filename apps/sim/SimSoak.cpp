// The soak run: battle after battle in one app, so that leaks, growing memory and a game that is
// not reusable after a battle show up as numbers and a failing exit code.
#include "apps/sim/SimSoak.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live bytes (g++ ships no header declaring it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "apps/common/AppOptions.h"
#include "apps/common/GameApp.h"
#include "apps/sim/SimBalance.h"
#include "apps/sim/SimPlay.h"
#include "game/frame/Context.h"
#include "game/frame/UISystem.h"
#include "game/model/FightModel.h"

namespace zc {

namespace {

/// Battles that warm the caches (panels built on first use, clips, atlases) before growth counts.
constexpr int WarmBattles = 5;

double Mb(double kb) {
    return kb / 1024.0;
}

std::vector<std::string> PanelStack() {
    return Context::Interface().GetSystem<UISystem>().StackNames();
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return "[" + text + "]";
}

struct MemorySample {
    long rssKb = 0;
    size_t heapBytes = 0;
    size_t objects = 0;
};

MemorySample Sample(GameApp& app) {
    return {ReadProcessMemory().rssKb, LiveHeapBytes(), app.GetScene().ObjectCount()};
}

/// Prints the mean growth per battle from the sample after battle `from` to the one after `to`;
/// returns it (kB of RSS, bytes of heap, objects) with negative changes as 0.
MemorySample PrintGrowth(const MemorySample& start, const MemorySample& end, int from, int to) {
    auto perBattle = [&](double a, double b) { return std::max(0.0, (b - a) / (to - from)); };
    MemorySample growth{long(perBattle(double(start.rssKb), double(end.rssKb))),
                        size_t(perBattle(double(start.heapBytes), double(end.heapBytes))),
                        size_t(perBattle(double(start.objects), double(end.objects)))};
    std::printf("after battle %d, per battle: rss %+.1f kB, live heap %+.1f kB, scene objects %zu -> %zu\n",
                from, (double(end.rssKb) - double(start.rssKb)) / (to - from),
                (double(end.heapBytes) - double(start.heapBytes)) / 1024.0 / (to - from), start.objects,
                end.objects);
    return growth;
}

} // namespace

ProcessMemory ReadProcessMemory() {
    ProcessMemory memory;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) memory.rssKb = std::atol(line.c_str() + 6);
        if (line.rfind("VmHWM:", 0) == 0) memory.peakKb = std::atol(line.c_str() + 6);
    }
    return memory;
}

size_t LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

bool BackAtMainMenu(const std::vector<std::string>& menuStack, std::string* error) {
    if (PanelStack() != menuStack) {
        *error = "the panel stack is " + Joined(PanelStack()) + ", not the main menu's " + Joined(menuStack);
        return false;
    }
    if (Context::Interface().GetModel<FightModel>().LevelGameObject.Value().Get()) {
        *error = "the level object outlived the battle";
        return false;
    }
    return true;
}

int RunSoak(GameApp& app, const SoakDef& def) {
    app.Frame(PlayFrameTime);
    const std::vector<std::string> menuStack = PanelStack();
    // The bound starts once every level of the cycle has been played: levels load their own content.
    const int cycle = std::max(WarmBattles, static_cast<int>(def.levels.size()));
    MemorySample afterWarm, afterCycle;
    int played = 0;
    std::string failure;
    for (int i = 0; i < def.battles && failure.empty(); ++i) {
        int level = def.levels[static_cast<size_t>(i) % def.levels.size()];
        auto start = std::chrono::steady_clock::now();
        PlayDef play{
            .level = level, .frameLimit = def.frameLimit, .seed = def.seed + static_cast<uint64_t>(i)};
        nlohmann::json outcome = PlayBattle(app, play);
        std::string why;
        if (!BackAtMainMenu(menuStack, &why)) failure = "battle " + std::to_string(i + 1) + ": " + why;
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        MemorySample now = Sample(app);
        ++played;
        std::printf("battle %d level %d %s %.1f s (%.0f battle s) rss %.1f MB heap %.1f MB objects %zu\n",
                    played, level, outcome["result"].get<std::string>().c_str(), wall,
                    outcome["seconds"].get<double>(), Mb(now.rssKb), Mb(now.heapBytes / 1024.0), now.objects);
        std::fflush(stdout);
        if (played == WarmBattles) afterWarm = now;
        if (played == cycle) afterCycle = now;
    }
    MemorySample end = Sample(app);
    if (played >= WarmBattles)
        std::printf("rss after battle %d: %.1f MB\n", WarmBattles, Mb(afterWarm.rssKb));
    std::printf("rss after battle %d: %.1f MB\npeak rss (VmHWM): %.1f MB\n", played, Mb(end.rssKb),
                Mb(ReadProcessMemory().peakKb));
    if (played > WarmBattles && cycle > WarmBattles) PrintGrowth(afterWarm, end, WarmBattles, played);
    if (played > cycle) {
        MemorySample growth = PrintGrowth(afterCycle, end, cycle, played);
        // Under AddressSanitizer the bound holds the live heap: resident memory there is mostly quarantine.
        const char* bounded = AddressSanitized ? "live heap" : "resident memory";
        long grownKb = AddressSanitized ? long(growth.heapBytes / 1024) : growth.rssKb;
        std::printf("bound: %s growth per battle after battle %d at most %ld kB\n", bounded, cycle,
                    def.maxGrowthKb);
        if (failure.empty() && grownKb > def.maxGrowthKb)
            failure = std::string(bounded) + " grew by more than " + std::to_string(def.maxGrowthKb) +
                      " kB per battle";
    }
    app.Shutdown();
    std::printf("soak: %s\n", failure.empty() ? "ok" : ("FAILED: " + failure).c_str());
    return failure.empty() ? 0 : 1;
}

int RunSoakCommand(int argc, char** argv) {
    // Our own options first; the rest (--seed among them) go to the common parser.
    SoakDef def;
    std::vector<char*> rest{argv[0]};
    for (int i = 2; i < argc; ++i) {
        std::string word = argv[i];
        bool hasValue = i + 1 < argc;
        bool ok = true;
        if (word == "--battles" && hasValue)
            ok = (def.battles = std::atoi(argv[++i])) > 0;
        else if (word == "--levels" && hasValue) {
            std::string error;
            std::optional<std::vector<int>> levels = ParseIntList(argv[++i], 0, 19, error);
            if (levels) def.levels = *levels;
            ok = levels.has_value();
        } else if (word == "--frames" && hasValue)
            ok = (def.frameLimit = std::atoi(argv[++i])) > 0;
        else if (word == "--max-growth-kb" && hasValue)
            ok = (def.maxGrowthKb = std::atol(argv[++i])) >= 0;
        else
            rest.push_back(argv[i]);
        if (!ok) {
            std::fprintf(stderr, "zindlecrawl-sim: bad value for %s: %s\n", word.c_str(), argv[i]);
            return 2;
        }
    }
    AppOptions options;
    std::string error;
    GameApp app;
    bool parsed = ParseOptions(static_cast<int>(rest.size()), rest.data(), options, error);
    if (!parsed || !app.Start(options, true, error)) {
        std::fprintf(stderr, "zindlecrawl-sim: %s\n", error.c_str());
        return parsed ? 1 : 2;
    }
    def.seed = options.seed.value_or(def.seed);
    return RunSoak(app, def);
}

} // namespace zc
