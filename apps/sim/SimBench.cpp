// Frame cost of a full battle: every weapon on and the water stream at its fastest.
#include "apps/sim/SimBench.h"
#include "apps/sim/SimPlay.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "apps/common/GameApp.h"
#include "apps/common/ScriptRunner.h"
#include "apps/sim/AllocationCounter.h"
#include "engine/core/Input.h"
#include "game/battle/hud/BulletCountUI.h"
#include "game/frame/Context.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"

namespace zc {

namespace {

/// The level stands, so the next frame is a battle frame: every way back to the main menu (a
/// battle won or lost, quitting) destroys the level as it opens the menu.
bool InBattle(FightModel& fight) {
    return fight.LevelGameObject.Value().Get() != nullptr;
}

struct FrameCosts {
    std::vector<double> ms;
    std::vector<uint64_t> allocations;
};

nlohmann::json Summary(const FrameCosts& costs, int shots, float frameTime) {
    double total = std::accumulate(costs.ms.begin(), costs.ms.end(), 0.0);
    std::vector<double> sorted = costs.ms;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double share) {
        return sorted.empty() ? 0.0 : sorted[static_cast<size_t>(share * (sorted.size() - 1))];
    };
    double frames = static_cast<double>(sorted.size());
    uint64_t allocations = std::accumulate(costs.allocations.begin(), costs.allocations.end(), uint64_t{0});
    auto allocating =
        std::count_if(costs.allocations.begin(), costs.allocations.end(), [](uint64_t n) { return n > 0; });
    // The second half, once pools, panels and caches have grown: the steady state.
    auto half = costs.allocations.begin() + static_cast<std::ptrdiff_t>(costs.allocations.size() / 2);
    uint64_t steady = std::accumulate(half, costs.allocations.end(), uint64_t{0});
    auto steadyAllocating = std::count_if(half, costs.allocations.end(), [](uint64_t n) { return n > 0; });
    double steadyFrames = static_cast<double>(costs.allocations.end() - half);
    nlohmann::json out = {
        {"frames", sorted.size()},
        {"shots", shots},
        {"mean_ms", sorted.empty() ? 0.0 : total / frames},
        {"p50_ms", at(0.5)},
        {"p99_ms", at(0.99)},
        {"max_ms", at(1.0)},
        {"sim_seconds_per_wall_second", total > 0 ? frames * frameTime / (total / 1000.0) : 0.0}};
    if (AllocationCounter::Enabled() && !sorted.empty()) {
        out["allocations_per_frame"] = static_cast<double>(allocations) / frames;
        out["allocating_frames"] = allocating;
        out["steady_allocations_per_frame"] =
            steadyFrames > 0 ? static_cast<double>(steady) / steadyFrames : 0.0;
        out["steady_allocating_frames"] = steadyAllocating;
    }
    return out;
}

} // namespace

nlohmann::json BenchBattle(GameApp& app, int level, int frames) {
    constexpr float frameTime = 1.0f / 60.0f;
    Context& context = Context::Interface();
    EnterLevel(app, level, context.GetModel<GameModel>().HeroIndex.Value());
    FightModel& fight = context.GetModel<FightModel>();
    if (auto* hud = app.GetScene().FindObjectOfType<BulletCountUI>())
        for (int kind = 0; kind < 4; ++kind)
            hud->ReturnWeapon(kind);
    fight.BulletCount = 1000000;
    fight.AddAtkSpeed = 100;
    Input::FeedPointerDown(ReferenceToScreen({540, 1500}));

    FrameCosts costs;
    costs.ms.reserve(frames);
    costs.allocations.reserve(frames);
    int shots = 0, lastBullets = fight.BulletCount.Value();
    // Measured while the battle lasts: a won battle ends the run early.
    for (int i = 0; i < frames && InBattle(fight); ++i) {
        fight.Hp = 1e9f; // the hero stays alive so every frame is a full battle frame
        TakeOfferedCard(1.0f);
        uint64_t allocationsBefore = AllocationCounter::Count();
        AllocationCounter::SetTracing(i >= frames / 2); // the steady half, if the battle lasts
        auto start = std::chrono::steady_clock::now();
        app.Frame(frameTime);
        costs.ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        AllocationCounter::SetTracing(false);
        costs.allocations.push_back(AllocationCounter::Count() - allocationsBefore);
        shots += std::max(0, lastBullets - fight.BulletCount.Value());
        lastBullets = fight.BulletCount.Value();
    }
    Input::FeedPointerUp(ReferenceToScreen({540, 1500}));
    return Summary(costs, shots, frameTime);
}

} // namespace zc
