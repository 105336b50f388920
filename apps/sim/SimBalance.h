// The sim's balance command: the bot over a grid of levels, hero levels and seeds, as CSV, chart and table.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zc {

struct AppOptions;

struct BalanceDef {
    std::vector<int> levels; ///< level indexes, 0-based
    std::vector<int> heroLevels{1, 5, 10};
    int seeds = 3; ///< each cell is played with seeds 1..seeds
    int hero = 0;
    int jobs = 1;              ///< child processes sharing the grid
    float timeLimit = 30 * 60; ///< simulated seconds before a battle counts as a timeout
    std::string out = "balance";
    int shard = -1; ///< in a child: plays every jobs-th battle from this one, writes rows only
    std::vector<std::string> passOn; ///< the common options (--assets ...) children get too
};

/// One battle of the grid (enemies: destroyed, bosses included).
struct BalanceRow {
    int level = 0, heroLevel = 1, seed = 1;
    std::string result;
    float seconds = 0, progress = 0;
    int waves = 0, enemies = 0, shots = 0, cards = 0, coins = 0;
};

/// Reads "0-19", "1,5,10" or a mix ("0-3,7") of whole numbers in [lo, hi]; nullopt with a message
/// on anything else (empty parts, reversed ranges, repeats, trailing junk).
std::optional<std::vector<int>> ParseIntList(const std::string& text, int lo, int hi, std::string& error);

/// Reads balance's own options (args[0] is the first after "balance"); the rest, for the common
/// parser, land in def.passOn. False with a message on a bad value.
bool ParseBalanceArgs(const std::vector<std::string>& args, BalanceDef& def, std::string& error);

/// Plays the battles of def (or of its shard) in grid order: level, then hero level, then seed. Each
/// battle gets a fresh game seeded with its seed (the process's one Context is reset), so a row
/// replays with `play`. False with a message when the game cannot start.
bool PlayBalanceGrid(const BalanceDef& def, const AppOptions& options, std::vector<BalanceRow>& rows,
                     std::string& error);

/// The battles of one level and hero level, summed up.
struct BalanceCell {
    int level = 0, heroLevel = 1, battles = 0, wins = 0;
    float meanSeconds = 0;
    float WinRate() const { return battles ? static_cast<float>(wins) / static_cast<float>(battles) : 0.0f; }
};

/// One cell per level and hero level present in rows, ordered by level, then hero level.
std::vector<BalanceCell> SummariseBalance(const std::vector<BalanceRow>& rows);

/// CSV with a header line; ReadBalanceCsv reads it back (false on a malformed line).
std::string BalanceCsv(const std::vector<BalanceRow>& rows);
bool ReadBalanceCsv(const std::string& text, std::vector<BalanceRow>& rows);

/// Level × hero level: win rate and mean battle seconds, as printed text.
std::string BalanceTable(const std::vector<BalanceRow>& rows);

/// The balance chart (win rate and mean battle length per level, one line per hero level) as SVG.
std::string BalanceSvg(const std::vector<BalanceCell>& cells);

/// Runs "balance" from the command line; returns the exit code (2 for bad arguments).
int RunBalance(int argc, char** argv);

} // namespace zc
