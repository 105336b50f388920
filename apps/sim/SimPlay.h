// The sim's play command: one battle played to its end by an autoplay bot.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace zc {

class GameApp;

struct PlayDef {
    int level = 0;
    int hero = 0;
    bool revives = false; ///< accept every revive offer instead of declining
    int frameLimit = 30 * 60 * 60; ///< frames of 1/60 s before giving up: 30 simulated minutes
};

/// Enters the level with saves set up for it and plays until Win, Defeat or 30 simulated minutes.
/// The result: result, waves, progress, seconds, shots, cards, coins.
nlohmann::json PlayBattle(GameApp& app, const PlayDef& def);

/// Unlocks level and hero in the saves, enters the level and steps one frame.
void EnterLevel(GameApp& app, int level, int hero);

/// When the card panel is on top with its cards dealt, takes the card worth most now; true if it did.
bool TakeOfferedCard(float hpShare);

/// Runs "play" / "bench" from the command line; returns the exit code.
int RunSimCommand(int argc, char** argv);

} // namespace zc
