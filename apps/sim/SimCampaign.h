// The sim's campaign command: one simulated player from a fresh save through the levels, through
// the real panels, with real stamina on a simulated clock; and a spread of such players.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zc {

struct AppOptions;

enum class CampaignProfile {
    Free, ///< never watches an advertisement
    Ads,  ///< watches every video it is offered
};

struct CampaignDef {
    CampaignProfile profile = CampaignProfile::Free;
    uint64_t seed = 1;
    int levels = 20;      ///< the campaign ends once the first this many levels are won
    int maxAttempts = 40; ///< battles on one level before the player gives up the campaign
    std::string start = "2027-01-04 09:00:00"; ///< the simulated clock at the first launch (--now)
};

/// One level as the player lived it, from its first battle to its first win.
struct CampaignLevel {
    int level = 0;
    bool won = false;
    int attempts = 0;
    float minutes = 0;    ///< battle minutes on this level
    float winMinutes = 0; ///< minutes of the winning battle; 0 when not won
    int coinsEarned = 0, coinsSpent = 0;
    int hero = 0, heroLevel = 1; ///< in the last battle (the win, when won)
};

struct CampaignRun {
    CampaignProfile profile = CampaignProfile::Free;
    uint64_t seed = 1;
    std::vector<CampaignLevel> levels{};
    int battles = 0;
    float minutes = 0; ///< battle minutes in all
    double days = 0;   ///< calendar time from the first launch to the last win
    double wallSeconds = 0;
    bool Finished(int levelCount) const {
        return static_cast<int>(levels.size()) == levelCount && !levels.empty() && levels.back().won;
    }
};

const char* ProfileName(CampaignProfile profile);

/// Plays one campaign in this process from empty saves (the process's one Context is reset). False
/// with a message when the game cannot start.
bool PlayCampaign(const CampaignDef& def, const AppOptions& options, CampaignRun& run, std::string& error);

/// The run as one object: levels (level, won, attempts, minutes, coins_earned, coins_spent, hero,
/// hero_level), battles, minutes, days, and wall_seconds when withWall.
nlohmann::json CampaignJson(const CampaignRun& run, bool withWall);
/// Reads CampaignJson back; false on a malformed object.
bool ReadCampaignJson(const nlohmann::json& json, CampaignRun& run);

/// One row per run and level; and one row per run with its totals.
std::string CampaignCsv(const std::vector<CampaignRun>& runs);
std::string CampaignRunsCsv(const std::vector<CampaignRun>& runs);

/// Per level and profile: first-try win share, medians of attempts, minutes and hero level; then
/// the medians of the totals. As printed text.
std::string CampaignTable(const std::vector<CampaignRun>& runs);
/// Median attempts, battle minutes and hero level per level, one line per profile, as SVG.
std::string CampaignSvg(const std::vector<CampaignRun>& runs);

/// Runs "campaign" from the command line; returns the exit code (2 for bad arguments).
int RunCampaign(int argc, char** argv);

} // namespace zc
