// The sim's bench command: the heaviest battle stepped headless, with the update cost per frame.
#pragma once

#include <nlohmann/json.hpp>

namespace zc {

class GameApp;

/// Enters level (all four weapons, plenty of ammunition, the fastest stream) and steps frames of
/// 1/60 s. The result: mean, p50, p99, max (ms per frame) and simulated seconds per wall second.
nlohmann::json BenchBattle(GameApp& app, int level, int frames);

} // namespace zc
