// The campaign command's line, its spread of players in child processes, and what it writes: JSON,
// CSVs, the per-level table and the chart.
#include "apps/sim/SimCampaign.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sys/wait.h>

#include "apps/common/AppOptions.h"
#include "apps/sim/SimChart.h"
#include "apps/sim/SimProcess.h"

namespace zc {

namespace {

// Upper bound of --seeds. Work is built as profiles times seeds, so "--profile both --seeds 1000"
// makes 2000 child runs.
constexpr int MaxSeeds = 1000;
constexpr int MaxJobs = 64;
// Upper bound of --levels; a larger number is refused while the arguments are parsed.
constexpr int LevelCount = 20;

// The parsed command line. def, jobs and passOn shape the games to be played, while json and out
// only decide how the result leaves the process.
struct CampaignArgs {
    CampaignDef def;
    std::vector<CampaignProfile> profiles{CampaignProfile::Free};
    int seeds = 0; ///< 0: the one player of def.seed
    // Children alive at the same time; read only when seeds is above 0.
    int jobs = 1;
    bool json = false;
    std::string out;
    // Words this command does not know, in their original order. ParsePassedOn checks them once in
    // the parent, and each child gets them again unchanged.
    std::vector<std::string> passOn;
};

// Walks the words once, taking its own options and setting the others aside, then checks the
// combinations that need the whole line. On false, error is set and parsed may be half filled.
bool ParseCampaignArgs(const std::vector<std::string>& args, CampaignArgs& parsed, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--json") {
            parsed.json = true;
            continue;
        }
        // These options all take a value. A name missing from this list never reaches the branches
        // below and ends up in passOn instead.
        bool ours = word == "--seed" || word == "--seeds" || word == "--jobs" || word == "--profile" ||
                    word == "--levels" || word == "--out" || word == "--max-attempts";
        if (!ours) {
            // An unknown option's value lands here too, on the next turn of the loop, so option
            // and value stay neighbours in passOn.
            parsed.passOn.push_back(word);
            continue;
        }
        if (i + 1 >= args.size()) {
            error = word + " needs a value";
            return false;
        }
        // Steps i onto the value, so the loop does not read it again as an option. Any word counts
        // as a value here, even one that begins with dashes.
        const std::string& value = args[++i];
        std::optional<int> number;
        if (word == "--profile") {
            if (value == "free" || value == "ads" || value == "both") {
                // Clearing drops the default and any earlier --profile, so the last one wins. For
                // "both", Free goes in before Ads, which fixes the order in which the runs are
                // later played and stored.
                parsed.profiles.clear();
                if (value != "ads") parsed.profiles.push_back(CampaignProfile::Free);
                if (value != "free") parsed.profiles.push_back(CampaignProfile::Ads);
                continue;
            }
            error = "--profile expects free, ads or both, not '" + value + "'";
            return false;
        }
        if (word == "--out") {
            // An empty folder name leaves the loop with out unset; the check after the loop turns
            // that into the error.
            if (value.empty()) break;
            parsed.out = value;
            continue;
        }
        // Inclusive range for each numeric option; the last branch is --max-attempts, the only
        // name left by then. The seed stops at 1 << 30 (1073741824), which still fits the int that
        // carries it.
        const std::pair<int, int> bounds = word == "--levels"  ? std::pair{1, LevelCount}
                                           : word == "--jobs"  ? std::pair{1, MaxJobs}
                                           : word == "--seeds" ? std::pair{1, MaxSeeds}
                                           : word == "--seed"  ? std::pair{0, 1 << 30}
                                                               : std::pair{1, 1000};
        // The test is on the optional, not on the number in it, so "--seed 0" passes. When no
        // number comes back, error is already the message to show.
        if (!(number = ParseBounded(word, value, bounds.first, bounds.second, error))) return false;
        if (word == "--levels") parsed.def.levels = *number;
        if (word == "--jobs") parsed.jobs = *number;
        if (word == "--seeds") parsed.seeds = *number;
        if (word == "--seed") parsed.def.seed = static_cast<uint64_t>(*number);
        if (word == "--max-attempts") parsed.def.maxAttempts = *number;
    }
    if (parsed.out.empty() && std::find(args.begin(), args.end(), "--out") != args.end()) {
        error = "--out needs a folder";
        return false;
    }
    // Without --seeds only profiles.front() is played, so a second profile would be dropped
    // silently.
    if (parsed.seeds == 0 && parsed.profiles.size() > 1) {
        error = "--profile both needs --seeds";
        return false;
    }
    return true;
}

// Takes the values by copy because it sorts them. {5, 1, 3} gives 3; {10, 1, 3, 2} sorts to 1, 2,
// 3, 10 and gives (2 + 3) / 2 = 2.5. An empty list gives 0.
float Median(std::vector<float> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

/// Per profile and level: the values of one field over the runs that reached the level.
using LevelValues = std::map<CampaignProfile, std::map<int, std::vector<float>>>;

// The keys depend only on runs, never on field. Two calls over the same runs therefore have the
// same profiles, levels and list lengths, and CampaignTable and CampaignSvg rely on this to look
// up one result by the keys of another.
LevelValues Collect(const std::vector<CampaignRun>& runs, float (*field)(const CampaignLevel&)) {
    LevelValues values;
    for (const CampaignRun& run : runs)
        for (const CampaignLevel& level : run.levels)
            values[run.profile][level.level].push_back(field(level));
    return values;
}

/// The command line of one child: one player, as JSON on its standard output.
std::vector<std::string> ChildArgs(const CampaignArgs& args, CampaignProfile profile, int seed) {
    // There is no --seeds here, so the child takes the single-player path of RunCampaign and
    // starts no children of its own. Without --out it writes no report files either; its JSON is
    // the whole result.
    std::vector<std::string> line{"zindlecrawl-sim",
                                  "campaign",
                                  "--json",
                                  "--profile",
                                  ProfileName(profile),
                                  "--seed",
                                  std::to_string(seed),
                                  "--levels",
                                  std::to_string(args.def.levels),
                                  "--max-attempts",
                                  std::to_string(args.def.maxAttempts)};
    line.insert(line.end(), args.passOn.begin(), args.passOn.end());
    return line;
}

/// Plays every profile × seed in up to args.jobs children at a time; runs in profile, seed order.
bool PlayInChildren(const CampaignArgs& args, std::vector<CampaignRun>& runs, std::string& error) {
    // Scratch folder for the children's output, below the --out folder or the current one. It is
    // removed with all its contents at the end, so nothing worth keeping may be put there.
    std::filesystem::path folder = std::filesystem::path(args.out.empty() ? "." : args.out) / ".runs";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::vector<std::pair<CampaignProfile, int>> work;
    // Seeds count from 1 and def.seed plays no part: "--profile both --seeds 3" gives Free 1, 2, 3
    // and then Ads 1, 2, 3.
    for (CampaignProfile profile : args.profiles)
        for (int seed = 1; seed <= args.seeds; ++seed)
            work.emplace_back(profile, seed);
    // Profile and seed together are unique in work, so children running side by side never share a
    // file. Seed 3 of the Ads profile becomes "ads-3.json".
    auto file = [&](size_t i) {
        return folder /
               (std::string(ProfileName(work[i].first)) + "-" + std::to_string(work[i].second) + ".json");
    };
    // Maps a child's process id to its index in work, since children end in any order.
    std::map<pid_t, size_t> running;
    size_t next = 0;
    bool ok = true;
    // Fills the free places, then waits for one child to end. With 10 runs and 4 jobs, four start
    // at once and each exit lets one more start. After a failure nothing new starts, but the
    // children already running are still waited for.
    while (next < work.size() || !running.empty()) {
        while (ok && next < work.size() && static_cast<int>(running.size()) < args.jobs) {
            // /proc/self/exe is the running binary itself, so the children play with the same
            // build wherever it was started from.
            pid_t child = Spawn("/proc/self/exe", ChildArgs(args, work[next].first, work[next].second),
                                file(next).string());
            if (child < 0)
                ok = false;
            else
                running[child] = next;
            ++next;
        }
        // Reached with nothing running only after a failure left work unstarted; without this exit
        // there would be no child to wait for.
        if (running.empty()) break;
        int status = 0;
        pid_t done = waitpid(-1, &status, 0);
        if (done < 0) break;
        auto it = running.find(done);
        // waitpid(-1) reports whichever child of the process ends, so an id that was not started
        // here is skipped.
        if (it == running.end()) continue;
        // A child killed by a signal has no exit code, so WIFEXITED must be asked before
        // WEXITSTATUS. Either kind of bad end fails the whole spread.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
        // Progress goes to standard error, which keeps standard output free for the table.
        std::fprintf(stderr, "campaign: %s seed %d done\n", ProfileName(work[it->second].first),
                     work[it->second].second);
        running.erase(it);
    }
    // Reads by index in work, not by finishing order, so the reports come out the same whatever
    // the number of jobs. It stops at the first result that cannot be read.
    for (size_t i = 0; ok && i < work.size(); ++i) {
        std::string text;
        CampaignRun run;
        // The false turns parse exceptions off: broken text yields a discarded value and an
        // unreadable file a null one. ReadCampaignJson refuses both because neither is an object.
        nlohmann::json json =
            ReadFile(file(i), text) ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
        ok = ReadCampaignJson(json, run);
        runs.push_back(run);
    }
    // Runs on success and on failure alike; ec keeps a failed removal from throwing or changing
    // the result.
    std::filesystem::remove_all(folder, ec);
    if (!ok) error = "a child process failed; its message is above";
    return ok;
}

// The widths in the row format follow the header's columns, so a changed heading needs its width
// changed too.
std::string SingleRunTable(const CampaignRun& run) {
    std::string text = "level  won  attempts  minutes  coins earned  coins spent  hero  hero level\n";
    char line[160];
    for (const CampaignLevel& level : run.levels) {
        std::snprintf(line, sizeof line, "%5d  %3s  %8d  %7.1f  %12d  %11d  %4d  %10d\n", level.level,
                      level.won ? "yes" : "no", level.attempts, level.minutes, level.coinsEarned,
                      level.coinsSpent, level.hero, level.heroLevel);
        text += line;
    }
    std::snprintf(line, sizeof line, "battles %d, play minutes %.1f, calendar days %.2f\n", run.battles,
                  run.minutes, run.days);
    return text + line;
}

// The files are written in order and the first failure stops the rest, so files written before it
// stay in the folder.
bool WriteOutputs(const std::string& out, const std::vector<CampaignRun>& runs, std::string& error) {
    std::filesystem::path folder(out);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    bool ok = !ec && WriteFile(folder / "campaign.csv", CampaignCsv(runs)) &&
              WriteFile(folder / "campaign-runs.csv", CampaignRunsCsv(runs)) &&
              WriteFile(folder / "campaign.svg", CampaignSvg(runs));
    if (!ok) {
        error = "cannot write into " + folder.string();
        return false;
    }
    // The picture is made from the SVG just written, so it has to come last. Its outcome is not
    // checked: the CSVs and the SVG alone decide success.
    WritePng(folder / "campaign.svg", folder / "campaign.png", "campaign");
    return true;
}

} // namespace

// These keys are the contract between a child and its parent: a key renamed here must be renamed
// in ReadCampaignJson, or every spread fails.
nlohmann::json CampaignJson(const CampaignRun& run, bool withWall) {
    nlohmann::json levels = nlohmann::json::array();
    for (const CampaignLevel& level : run.levels)
        levels.push_back({{"level", level.level},
                          {"won", level.won},
                          {"attempts", level.attempts},
                          {"minutes", level.minutes},
                          {"win_minutes", level.winMinutes},
                          {"coins_earned", level.coinsEarned},
                          {"coins_spent", level.coinsSpent},
                          {"hero", level.hero},
                          {"hero_level", level.heroLevel}});
    nlohmann::json json{{"profile", ProfileName(run.profile)},
                        {"seed", run.seed},
                        {"levels", levels},
                        {"battles", run.battles},
                        {"minutes", run.minutes},
                        {"days", run.days}};
    // Wall time differs from one run to the next even for the same seed, so a caller that compares
    // results can leave it out.
    if (withWall) json["wall_seconds"] = run.wallSeconds;
    return json;
}

// Levels are appended, so run should come in fresh. On false it may hold the fields read before
// the bad one.
bool ReadCampaignJson(const nlohmann::json& json, CampaignRun& run) {
    if (!json.is_object() || !json.contains("levels") || !json["levels"].is_array()) return false;
    try {
        // A missing profile throws and is caught below, but any text other than "ads" reads as
        // Free.
        run.profile = json.at("profile") == "ads" ? CampaignProfile::Ads : CampaignProfile::Free;
        run.seed = json.at("seed");
        run.battles = json.at("battles");
        run.minutes = json.at("minutes");
        run.days = json.at("days");
        // wall_seconds and win_minutes may be absent and then read as 0; the other fields are
        // required.
        run.wallSeconds = json.value("wall_seconds", 0.0);
        for (const nlohmann::json& level : json["levels"])
            run.levels.push_back({.level = level.at("level"),
                                  .won = level.at("won"),
                                  .attempts = level.at("attempts"),
                                  .minutes = level.at("minutes"),
                                  .winMinutes = level.value("win_minutes", 0.0f),
                                  .coinsEarned = level.at("coins_earned"),
                                  .coinsSpent = level.at("coins_spent"),
                                  .hero = level.at("hero"),
                                  .heroLevel = level.at("hero_level")});
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

std::string CampaignCsv(const std::vector<CampaignRun>& runs) {
    std::string text =
        "profile,seed,level,won,attempts,minutes,win_minutes,coins_earned,coins_spent,hero,hero_level\n";
    char line[192];
    for (const CampaignRun& run : runs)
        for (const CampaignLevel& level : run.levels) {
            // The cast makes the seed match %llu on platforms where uint64_t is unsigned long. won
            // is written as 1 or 0.
            std::snprintf(line, sizeof line, "%s,%llu,%d,%d,%d,%.2f,%.2f,%d,%d,%d,%d\n",
                          ProfileName(run.profile), static_cast<unsigned long long>(run.seed), level.level,
                          level.won ? 1 : 0, level.attempts, level.minutes, level.winMinutes,
                          level.coinsEarned, level.coinsSpent, level.hero, level.heroLevel);
            text += line;
        }
    return text;
}

std::string CampaignRunsCsv(const std::vector<CampaignRun>& runs) {
    std::string text = "profile,seed,finished,levels_won,battles,minutes,days\n";
    char line[160];
    for (const CampaignRun& run : runs) {
        // Counts won levels instead of taking the list's length, because a player who gave up has
        // a last level without a win.
        int won = static_cast<int>(std::count_if(run.levels.begin(), run.levels.end(),
                                                 [](const CampaignLevel& l) { return l.won; }));
        std::snprintf(line, sizeof line, "%s,%llu,%d,%d,%d,%.2f,%.3f\n", ProfileName(run.profile),
                      static_cast<unsigned long long>(run.seed), run.Finished(LevelCount) ? 1 : 0, won,
                      run.battles, run.minutes, run.days);
        text += line;
    }
    return text;
}

std::string CampaignTable(const std::vector<CampaignRun>& runs) {
    LevelValues attempts = Collect(runs, [](const CampaignLevel& l) { return float(l.attempts); });
    // 1 for a win in the first battle and 0 otherwise, so the sum over the players is the number
    // of first-try wins.
    LevelValues firstTry =
        Collect(runs, [](const CampaignLevel& l) { return l.won && l.attempts == 1 ? 1.0f : 0.0f; });
    LevelValues minutes = Collect(runs, [](const CampaignLevel& l) { return l.minutes; });
    LevelValues winMinutes = Collect(runs, [](const CampaignLevel& l) { return l.winMinutes; });
    LevelValues heroLevel = Collect(runs, [](const CampaignLevel& l) { return float(l.heroLevel); });
    std::string text;
    char line[256];
    // Profiles come in enum order and levels ascending, as std::map sorts them. A profile without
    // any recorded level gets no block.
    for (const auto& [profile, byLevel] : attempts) {
        text += std::string(ProfileName(profile)) +
                ": level  players  first try  attempts (median, max)  minutes (median)  win minutes (median, "
                "max)  hero level (median)\n";
        for (const auto& [level, values] : byLevel) {
            // The [] lookups find existing entries, since Collect gave each map the same keys. The
            // lists are therefore not empty, which the division by first.size() and the
            // dereferenced max_element both need.
            const std::vector<float>& first = firstTry[profile][level];
            float share = 0;
            for (float v : first)
                share += v;
            const std::vector<float>& win = winMinutes[profile][level];
            // values.size() is the number of players who reached the level, so it can shrink
            // further down the table. With 3 first-try wins among 4 players the share prints as
            // 75%.
            std::snprintf(
                line, sizeof line, "%11d  %7zu  %8.0f%%  %14.1f %6.0f  %16.1f  %18.1f %6.1f  %19.0f\n", level,
                values.size(), 100 * share / float(first.size()), Median(values),
                *std::max_element(values.begin(), values.end()), Median(minutes[profile][level]), Median(win),
                *std::max_element(win.begin(), win.end()), Median(heroLevel[profile][level]));
            text += line;
        }
        std::vector<float> battles, played, days;
        int finished = 0, players = 0;
        // The totals go over the runs again, because the per-level maps no longer tell which run a
        // value came from.
        for (const CampaignRun& run : runs) {
            if (run.profile != profile) continue;
            ++players;
            finished += run.Finished(LevelCount) ? 1 : 0;
            battles.push_back(float(run.battles));
            played.push_back(run.minutes);
            days.push_back(float(run.days));
        }
        std::snprintf(
            line, sizeof line,
            "%s: %d of %d players finished; medians: %.0f battles, %.0f play minutes, %.1f calendar days\n",
            ProfileName(profile), finished, players, Median(battles), Median(played), Median(days));
        text += line;
    }
    return text;
}

std::string CampaignSvg(const std::vector<CampaignRun>& runs) {
    // The order here must match .panels below: the first field is drawn as the first panel, and so
    // on.
    LevelValues fields[] = {Collect(runs, [](const CampaignLevel& l) { return float(l.attempts); }),
                            Collect(runs, [](const CampaignLevel& l) { return l.minutes; }),
                            Collect(runs, [](const CampaignLevel& l) { return float(l.heroLevel); })};
    LineChart chart{.title = "Campaign: a player from a fresh save through every level",
                    .subtitle = std::to_string(runs.size()) +
                                " players; each point is the median over the players who reached the level",
                    .legendTitle = "Profile",
                    .panels = {{"Attempts to the first win", ""},
                               {"Battle minutes on the level", " min"},
                               {"Hero level at the win", ""}}};
    // One series per profile. fields[0] supplies the profiles for all three fields, and at()
    // cannot throw because their keys are the same.
    for (const auto& [profile, byLevel] : fields[0]) {
        ChartSeries line{.name = ProfileName(profile)};
        for (const LevelValues& field : fields) {
            // Opens the point list of the next panel; the loop below fills it with (level, median)
            // pairs in ascending level order.
            line.values.emplace_back();
            for (const auto& [level, values] : field.at(profile))
                line.values.back().emplace_back(level, Median(values));
        }
        chart.series.push_back(std::move(line));
    }
    return LineChartSvg(std::move(chart));
}

// Exit codes: 2 when the arguments are refused, before any game starts; 1 when playing or writing
// fails; 0 otherwise.
int RunCampaign(int argc, char** argv) {
    CampaignArgs args;
    std::string error;
    AppOptions options;
    // Skips the program name and the command word. The min keeps the start from passing the end
    // when there are fewer than two words.
    if (!ParseCampaignArgs(std::vector<std::string>(argv + std::min(argc, 2), argv + argc), args, error))
        return Fail("campaign", error, 2);
    // Checked before any child starts, so a bad word is reported once and not by each child. The
    // resulting options serve only the single player; children parse the words themselves.
    if (!ParsePassedOn(argv[0], args.passOn, options, error)) return Fail("campaign", error, 2);
    std::vector<CampaignRun> runs;
    if (args.seeds > 0) {
        if (!PlayInChildren(args, runs, error)) return Fail("campaign", error, 1);
        std::cout << CampaignTable(runs);
    } else {
        // Parsing refused "both" without --seeds, so there is exactly one profile here.
        args.def.profile = args.profiles.front();
        CampaignRun run;
        if (!PlayCampaign(args.def, options, run, error)) return Fail("campaign", error, 1);
        runs.push_back(run);
        // The JSON line is what a parent's PlayInChildren reads back, so nothing else may be
        // printed to standard output in this mode.
        std::cout << (args.json ? CampaignJson(run, true).dump() + "\n" : SingleRunTable(run));
    }
    // Comes after the printing, so a folder that cannot be written still leaves the result on
    // standard output.
    if (!args.out.empty() && !WriteOutputs(args.out, runs, error)) return Fail("campaign", error, 1);
    return 0;
}

} // namespace zc
