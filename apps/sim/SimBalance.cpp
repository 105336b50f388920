// The balance command: plays the grid (in this process or in child processes), writes CSV and chart.
#include "apps/sim/SimBalance.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "apps/common/AppOptions.h"
#include "apps/common/GameApp.h"
#include "apps/sim/SimPlay.h"
#include "apps/sim/SimProcess.h"
#include "engine/platform/Prefs.h"
#include "game/frame/Context.h"
#include "game/model/ConfigModel.h"
#include "game/system/PlayerSystem.h"

namespace zc {

namespace {

// Level indexes start at 0 and this bound is inclusive, so the default grid covers twenty levels.
constexpr int MaxLevelIndex = 19;
constexpr int MaxSeeds = 10000;
// Bounds --jobs directly and --shard through MaxJobs - 1, since shards are numbered from 0.
constexpr int MaxJobs = 64;
// BalanceCsv writes this line and ReadBalanceCsv demands it word for word. A changed column also
// needs the format string there, the field count and the field indexes changed.
constexpr const char* CsvHeader =
    "level,hero_level,seed,result,seconds,waves,enemies,progress,shots,cards,coins";

// Writes a list in the form ParseIntList reads back, with ranges spelled out: 1-3 returns as
// "1,2,3".
std::string JoinInts(const std::vector<int>& values) {
    std::string text;
    for (int value : values) {
        if (!text.empty()) text += ',';
        text += std::to_string(value);
    }
    return text;
}

// Keeps empty parts, so callers see a doubled or trailing separator; an empty text gives no parts
// at all.
std::vector<std::string> SplitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    // getline reports nothing after a final separator, so that last empty part is added here:
    // "1,2," gives "1", "2" and "".
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

/// One battle in a freshly started game seeded with seed and empty saves, so that it plays exactly
/// as `play` does from the command line, whatever the grid played before it.
std::optional<BalanceRow> PlayOne(AppOptions options, const BalanceDef& def, int level, int heroLevel,
                                  int seed, std::string& error) {
    // The context and the saves are replaced before the GameApp is built, so that nothing of the
    // previous battle reaches this one.
    Context::ResetForTests();
    Prefs::Install(std::make_unique<MemoryPrefs>());
    GameApp app;
    if (!app.Start(options, true, error)) return std::nullopt;
    // The number of heroes is known only once Start has succeeded, which is why ParseBalanceArgs
    // merely bounds --hero to 0-99 and the real check waits until here.
    int heroes = static_cast<int>(Context::Interface().GetModel<ConfigModel>().HeroPropertysData.size());
    if (def.hero >= heroes) {
        error = "--hero must be below " + std::to_string(heroes);
        return std::nullopt;
    }
    // The time limit is in seconds and the battle counts frames, 60 to the second: a limit of 600
    // becomes 36000 frames.
    nlohmann::json outcome = PlayBattle(app, PlayDef{.level = level,
                                                     .hero = def.hero,
                                                     .frameLimit = static_cast<int>(def.timeLimit * 60),
                                                     .heroLevel = heroLevel,
                                                     .seed = static_cast<uint64_t>(seed)});
    app.Shutdown();
    return BalanceRow{.level = level,
                      .heroLevel = heroLevel,
                      .seed = seed,
                      .result = outcome["result"],
                      .seconds = outcome["seconds"],
                      .progress = outcome["progress"],
                      .waves = outcome["waves"],
                      .enemies = outcome["enemies"],
                      .shots = outcome["shots"],
                      .cards = outcome["cards"],
                      .coins = outcome["coins"]};
}

/// The command line of child k: the same grid, its shard, its own output folder.
std::vector<std::string> ChildArgs(const BalanceDef& def, int shard, const std::filesystem::path& out) {
    // The first two words fill the places of the program and the command, which RunBalance skips.
    // The child needs --jobs as well as --shard, because it picks its battles by index modulo
    // jobs. The passed-on words go last, for the child to parse again.
    std::vector<std::string> args{"zindlecrawl-sim", "balance",
                                  "--levels",        JoinInts(def.levels),
                                  "--hero-levels",   JoinInts(def.heroLevels),
                                  "--seeds",         std::to_string(def.seeds),
                                  "--hero",          std::to_string(def.hero),
                                  "--time-limit",    std::to_string(static_cast<int>(def.timeLimit)),
                                  "--jobs",          std::to_string(def.jobs),
                                  "--shard",         std::to_string(shard),
                                  "--out",           out.string()};
    args.insert(args.end(), def.passOn.begin(), def.passOn.end());
    return args;
}

/// Plays the grid in def.jobs children and gathers their rows in grid order; false if one failed.
bool PlayInChildren(const BalanceDef& def, std::vector<BalanceRow>& rows, std::string& error) {
    // Each child writes a file named balance.csv, so each gets a numbered folder of its own under
    // this one.
    std::filesystem::path base = std::filesystem::path(def.out) / ".shards";
    std::vector<pid_t> children;
    // /proc/self/exe is Linux's link to the running program, so children run the same binary
    // wherever it was started from. All are spawned before the first wait, which lets them play
    // side by side.
    for (int shard = 0; shard < def.jobs; ++shard)
        children.push_back(Spawn("/proc/self/exe", ChildArgs(def, shard, base / std::to_string(shard))));
    bool ok = true;
    for (pid_t child : children)
        ok = Succeeded(child) && ok; // wait for every child, even after a failure
    for (int shard = 0; ok && shard < def.jobs; ++shard) {
        std::string text;
        ok = ReadFile(base / std::to_string(shard) / "balance.csv", text) && ReadBalanceCsv(text, rows);
    }
    // The error_code overload does not throw on a file system error, so a folder that cannot be
    // removed leaves the result as it is. The shards are removed after a failure too.
    std::error_code ignored;
    std::filesystem::remove_all(base, ignored);
    if (!ok) error = "a child process failed; its message is above";
    // Rows arrive shard by shard: with two jobs, battles 0, 2, 4 come before 1, 3, 5. Level, hero
    // level and seed together identify a battle, so sorting on them gives one order whatever the
    // number of jobs.
    auto order = [](const BalanceRow& a, const BalanceRow& b) {
        return std::tie(a.level, a.heroLevel, a.seed) < std::tie(b.level, b.heroLevel, b.seed);
    };
    std::sort(rows.begin(), rows.end(), order);
    return ok;
}

// Writes the CSV for every run, but the chart and table only for a whole grid.
bool WriteOutputs(const BalanceDef& def, const std::vector<BalanceRow>& rows, std::string& error) {
    std::filesystem::path out(def.out);
    std::error_code ec;
    // A folder that already exists is no error here; ec is set only when it cannot be made.
    std::filesystem::create_directories(out, ec);
    if (ec || !WriteFile(out / "balance.csv", BalanceCsv(rows))) {
        error = "cannot write " + (out / "balance.csv").string();
        return false;
    }
    // A shard holds only part of the grid. The parent reads its CSV and draws the chart and table
    // from all rows together.
    if (def.shard >= 0) return true;
    if (!WriteFile(out / "balance.svg", BalanceSvg(SummariseBalance(rows)))) {
        error = "cannot write " + (out / "balance.svg").string();
        return false;
    }
    WritePng(out / "balance.svg", out / "balance.png", "balance");
    std::cout << BalanceTable(rows);
    return true;
}

} // namespace

// Reads numbers and inclusive ranges, keeping their order: "0-3,7" gives 0, 1, 2, 3, 7. On failure
// it returns nullopt and error says why.
std::optional<std::vector<int>> ParseIntList(const std::string& text, int lo, int hi, std::string& error) {
    std::vector<int> values;
    std::set<int> seen;
    for (const std::string& part : SplitOn(text, ',')) {
        // The search starts at the second character, so a leading minus stays with its number
        // instead of being taken for a range dash.
        size_t dash = part.find('-', 1);
        std::optional<int> first = ParseInt(part.substr(0, dash));
        std::optional<int> last = dash == std::string::npos ? first : ParseInt(part.substr(dash + 1));
        // With first no greater than last, checking first against lo and last against hi covers
        // the whole range. This comes before the loop below, so a huge range is refused without
        // being expanded.
        if (!first || !last || *first > *last || *first < lo || *last > hi) {
            error = "'" + part + "' in '" + text + "' is not a number or range (A-B) within " +
                    std::to_string(lo) + "-" + std::to_string(hi);
            return std::nullopt;
        }
        for (int value = *first; value <= *last; ++value) {
            // Overlaps count as repeats too, as in "1-3,2". A repeated value would play the same
            // battles twice and count them twice in the averages.
            if (!seen.insert(value).second) {
                error = std::to_string(value) + " appears twice in '" + text + "'";
                return std::nullopt;
            }
            values.push_back(value);
        }
    }
    // Only an empty text gets here without values, since each accepted part adds at least one.
    if (values.empty()) error = "an empty list";
    return values.empty() ? std::nullopt : std::optional(values);
}

// Starts from all levels, which --levels replaces. Words it does not know are collected in passOn,
// in order, for ParsePassedOn to judge.
bool ParseBalanceArgs(const std::vector<std::string>& args, BalanceDef& def, std::string& error) {
    def.levels.clear();
    for (int level = 0; level <= MaxLevelIndex; ++level)
        def.levels.push_back(level);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        bool ours = word == "--levels" || word == "--hero-levels" || word == "--seeds" || word == "--hero" ||
                    word == "--jobs" || word == "--time-limit" || word == "--out" || word == "--shard";
        if (!ours) {
            def.passOn.push_back(word);
            continue;
        }
        if (i + 1 >= args.size()) {
            error = word + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        std::optional<std::vector<int>> list;
        std::optional<int> number;
        // Each condition both parses and tests. If the value is bad, the branch is not taken, no
        // later one matches the word, and the final else returns false with error already filled
        // in.
        if (word == "--levels" && (list = ParseIntList(value, 0, MaxLevelIndex, error)))
            def.levels = *list;
        else if (word == "--hero-levels" &&
                 (list = ParseIntList(value, 1, PlayerSystem::MaxHeroLevel, error)))
            def.heroLevels = *list;
        else if (word == "--seeds" && (number = ParseBounded(word, value, 1, MaxSeeds, error)))
            def.seeds = *number;
        else if (word == "--hero" && (number = ParseBounded(word, value, 0, 99, error)))
            def.hero = *number;
        else if (word == "--jobs" && (number = ParseBounded(word, value, 1, MaxJobs, error)))
            def.jobs = *number;
        else if (word == "--time-limit" && (number = ParseBounded(word, value, 1, 24 * 3600, error)))
            def.timeLimit = static_cast<float>(*number);
        else if (word == "--shard" && (number = ParseBounded(word, value, 0, MaxJobs - 1, error)))
            def.shard = *number;
        else if (word == "--out" && !value.empty())
            def.out = value;
        else {
            // --out has no parser to set a message, and ParseIntList is not told which option it
            // reads, so both are completed here. ParseBounded was given the word itself.
            if (word == "--out")
                error = "--out needs a folder";
            else if (word == "--levels" || word == "--hero-levels")
                error = word + ": " + error;
            return false;
        }
    }
    // Checked after the loop because the two options may come in either order. With --jobs 4 the
    // shards are 0 to 3.
    if (def.shard >= def.jobs) {
        error = "--shard must be below --jobs";
        return false;
    }
    return true;
}

// Plays the battles one after another in this process, seeds counting from 1. Without a shard it
// plays the whole grid; on failure, rows keeps the battles already finished.
bool PlayBalanceGrid(const BalanceDef& def, const AppOptions& options, std::vector<BalanceRow>& rows,
                     std::string& error) {
    int index = 0;
    for (int level : def.levels)
        for (int heroLevel : def.heroLevels)
            for (int seed = 1; seed <= def.seeds; ++seed, ++index) {
                // The index also advances over skipped battles, so all children number the grid
                // alike and each battle falls to exactly one of them. With three jobs, shard 1
                // plays battles 1, 4, 7 and so on.
                if (def.shard >= 0 && index % def.jobs != def.shard) continue;
                std::optional<BalanceRow> row = PlayOne(options, def, level, heroLevel, seed, error);
                if (!row) return false;
                rows.push_back(*row);
                // Progress goes to stderr, which leaves stdout to the final table.
                std::fprintf(stderr, "balance: level %d hero level %d seed %d: %s in %.0f s\n", level,
                             heroLevel, seed, row->result.c_str(), row->seconds);
            }
    return true;
}

// The result is written without quotes, so it must not contain a comma: ReadBalanceCsv splits on
// every one.
std::string BalanceCsv(const std::vector<BalanceRow>& rows) {
    std::string text = std::string(CsvHeader) + "\n";
    char line[256];
    for (const BalanceRow& row : rows) {
        // Seconds are rounded to two decimals and progress to four, so rows gathered from children
        // carry the rounded values: 12.3456 s comes back as 12.35.
        std::snprintf(line, sizeof line, "%d,%d,%d,%s,%.2f,%d,%d,%.4f,%d,%d,%d\n", row.level, row.heroLevel,
                      row.seed, row.result.c_str(), row.seconds, row.waves, row.enemies, row.progress,
                      row.shots, row.cards, row.coins);
        text += line;
    }
    return text;
}

// Appends to rows, which lets PlayInChildren gather several files into one list. When it returns
// false, rows read before the bad line remain.
bool ReadBalanceCsv(const std::string& text, std::vector<BalanceRow>& rows) {
    std::vector<std::string> lines = SplitOn(text, '\n');
    if (lines.empty() || lines[0] != CsvHeader) return false;
    for (size_t i = 1; i < lines.size(); ++i) {
        // BalanceCsv ends its last row with a newline, which SplitOn turns into an empty last
        // line.
        if (lines[i].empty()) continue;
        std::vector<std::string> f = SplitOn(lines[i], ',');
        if (f.size() != 11) return false;
        // The order here is not the column order: n[3] is waves, n[4] to n[6] are shots, cards and
        // coins, and n[7] is enemies. The columns for result, seconds and progress are taken from
        // f directly.
        std::optional<int> n[] = {ParseInt(f[0]), ParseInt(f[1]), ParseInt(f[2]),  ParseInt(f[5]),
                                  ParseInt(f[8]), ParseInt(f[9]), ParseInt(f[10]), ParseInt(f[6])};
        // Must come before the row is built, which dereferences each of these numbers unchecked.
        if (std::any_of(std::begin(n), std::end(n), [](const std::optional<int>& v) { return !v; }))
            return false;
        rows.push_back({.level = *n[0],
                        .heroLevel = *n[1],
                        .seed = *n[2],
                        .result = f[3],
                        .seconds = std::strtof(f[4].c_str(), nullptr),
                        .progress = std::strtof(f[7].c_str(), nullptr),
                        .waves = *n[3],
                        .enemies = *n[7],
                        .shots = *n[4],
                        .cards = *n[5],
                        .coins = *n[6]});
    }
    return true;
}

// Makes one cell per level and hero level, pooling the seeds. The map's key order sorts the list
// by level, then hero level, and BalanceTable relies on that.
std::vector<BalanceCell> SummariseBalance(const std::vector<BalanceRow>& rows) {
    std::map<std::pair<int, int>, BalanceCell> cells;
    for (const BalanceRow& row : rows) {
        BalanceCell& cell = cells[{row.level, row.heroLevel}];
        cell.level = row.level;
        cell.heroLevel = row.heroLevel;
        cell.battles += 1;
        cell.wins += row.result == "win" ? 1 : 0;
        // A running mean, which needs battles raised first: 10, 20 and 30 s give 10, then 15, then
        // 20. Battles of any result count.
        cell.meanSeconds += (row.seconds - cell.meanSeconds) / static_cast<float>(cell.battles);
    }
    std::vector<BalanceCell> list;
    for (auto& [key, cell] : cells)
        list.push_back(cell);
    return list;
}

// One line per level, one pair of columns per hero level. Cells are placed by position, not looked
// up by hero level, so each level needs a cell for every hero level, as a full grid gives.
std::string BalanceTable(const std::vector<BalanceRow>& rows) {
    std::vector<BalanceCell> cells = SummariseBalance(rows);
    std::set<int> heroLevels;
    for (const BalanceCell& cell : cells)
        heroLevels.insert(cell.heroLevel);
    std::string text = "level";
    for (int heroLevel : heroLevels)
        text += "  hero " + std::to_string(heroLevel) + ": win  mean s";
    char field[64];
    for (size_t i = 0; i < cells.size(); ++i) {
        // The newline leads each level's line, so the first one also ends the heading; the last
        // line is ended by the return below.
        if (i == 0 || cells[i].level != cells[i - 1].level) {
            std::snprintf(field, sizeof field, "\n%5d", cells[i].level);
            text += field;
        }
        std::snprintf(field, sizeof field, "  %13.0f%% %7.0f", 100.0f * cells[i].WinRate(),
                      cells[i].meanSeconds);
        text += field;
    }
    return text + "\n";
}

int RunBalance(int argc, char** argv) {
    BalanceDef def;
    std::string error;
    AppOptions options;
    // The min keeps the start of the range from passing its end when the program was given no
    // command word.
    if (!ParseBalanceArgs(std::vector<std::string>(argv + std::min(argc, 2), argv + argc), def, error))
        return Fail("balance", error, 2);
    // The parent parses these words even when only children will use them, so a bad option is
    // reported once, before any child starts.
    if (!ParsePassedOn(argv[0], def.passOn, options, error)) return Fail("balance", error, 2);
    std::vector<BalanceRow> rows;
    // A child is also given --jobs above 1; testing the shard keeps it from spawning children of
    // its own.
    bool played = def.jobs > 1 && def.shard < 0 ? PlayInChildren(def, rows, error)
                                                : PlayBalanceGrid(def, options, rows, error);
    if (!played) return Fail("balance", error, 1);
    if (!WriteOutputs(def, rows, error)) return Fail("balance", error, 1);
    return 0;
}

} // namespace zc
