// The sim's play command: one battle played to its end by an autoplay bot.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace zc {

class GameApp;

/// Seconds of one sim frame.
inline constexpr float PlayFrameTime = 1.0f / 60.0f;

struct PlayDef {
    int level = 0;
    int hero = 0;
    bool revives = false; ///< watch the video for every revive offer instead of declining
    bool ads = false;     ///< also watch the videos of the wheel, the doubled reward, take-all and re-rolls
    int frameLimit = 30 * 60 * 60; ///< frames of 1/60 s before giving up: 30 simulated minutes
    int heroLevel = 1;             ///< the hero's level in the saves (Characters_Level{hero})
    uint64_t seed = 1;             ///< the random generator is seeded with it before the level is entered
};

/// Enters the level with saves set up for it, plays until Win, Defeat or the frame limit, and
/// closes the outcome and reward panels as a player would, so the main menu is on top afterwards.
/// The result: result, level, hero, hero_level, seed, waves, enemies, progress, seconds, shots,
/// cards, revives, coins. With wallSeconds, also the wall time from entering the level to the
/// end of the battle (its outcome on top, or the frames run out).
nlohmann::json PlayBattle(GameApp& app, const PlayDef& def, double* wallSeconds = nullptr);

/// The name of the open panel on top, empty when none is open; valid while that panel stays open.
std::string_view TopPanel();

/// Steps the game's first frame when no panel is open yet, which opens the start-up panels.
void OpenStartPanels(GameApp& app);

/// Unlocks level and hero in the saves, enters the level (after the start-up panels) and steps one frame.
void EnterLevel(GameApp& app, int level, int hero);

/// When the card panel is on top with its cards dealt, takes the card worth most now; true if it did.
bool TakeOfferedCard(float hpShare);

/// Runs "play" / "bench" from the command line; returns the exit code.
int RunSimCommand(int argc, char** argv);

} // namespace zc
