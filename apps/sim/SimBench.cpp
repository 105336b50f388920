// Frame cost of a full battle: every weapon on and the water stream at its fastest.
#include "apps/sim/SimBench.h"
#include "apps/sim/SimPlay.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "apps/common/GameApp.h"
#include "apps/common/ScriptRunner.h"
#include "engine/core/Input.h"
#include "game/battle/hud/BulletCountUI.h"
#include "game/frame/Context.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"

namespace zc {

nlohmann::json BenchBattle(GameApp& app, int level, int frames) {
    constexpr float frameTime = 1.0f / 60.0f;
    Context& context = Context::Interface();
    EnterLevel(app, level, context.GetModel<GameModel>().HeroIndex.Value());
    FightModel& fight = context.GetModel<FightModel>();
    if (auto* hud = app.GetScene().FindObjectOfType<BulletCountUI>())
        for (int kind = 0; kind < 4; ++kind) hud->ReturnWeapon(kind);
    fight.BulletCount = 1000000;
    fight.AddAtkSpeed = 100;
    Input::FeedPointerDown(ReferenceToScreen({540, 1500}));

    std::vector<double> costs;
    costs.reserve(frames);
    int shots = 0, lastBullets = fight.BulletCount.Value();
    // Measured while the level stands: a won battle ends the run early.
    for (int i = 0; i < frames && fight.LevelGameObject.Value().Get(); ++i) {
        fight.Hp = 1e9f; // the hero stays alive so every frame is a full battle frame
        TakeOfferedCard(1.0f);
        auto start = std::chrono::steady_clock::now();
        app.Frame(frameTime);
        costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        shots += std::max(0, lastBullets - fight.BulletCount.Value());
        lastBullets = fight.BulletCount.Value();
    }
    Input::FeedPointerUp(ReferenceToScreen({540, 1500}));
    double total = std::accumulate(costs.begin(), costs.end(), 0.0);
    std::vector<double> sorted = costs;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double share) { return sorted.empty() ? 0.0 : sorted[static_cast<size_t>(share * (sorted.size() - 1))]; };
    return {{"frames", costs.size()},
            {"shots", shots},
            {"mean_ms", sorted.empty() ? 0.0 : total / sorted.size()},
            {"p50_ms", at(0.5)},
            {"p99_ms", at(0.99)},
            {"max_ms", at(1.0)},
            {"sim_seconds_per_wall_second", total > 0 ? costs.size() * frameTime / (total / 1000.0) : 0.0}};
}

} // namespace zc
