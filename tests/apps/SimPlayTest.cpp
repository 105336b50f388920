// The autoplay bot against the real level 0, headless.
#include "apps/sim/SimPlay.h"
#include "apps/sim/SimBench.h"

#include <gtest/gtest.h>

#include "apps/common/GameApp.h"
#include "game/frame/Context.h"

namespace zc {
namespace {

/// Runs one sim command on a freshly started game.
template <class Run> nlohmann::json WithGame(uint64_t seed, Run run) {
    Context::ResetForTests();
    AppOptions options;
    options.assets = ZC_TEST_ASSETS_DIR;
    options.seed = seed;
    GameApp app;
    std::string error;
    EXPECT_TRUE(app.Start(options, true, error)) << error;
    nlohmann::json outcome = run(app);
    app.Shutdown();
    Context::ResetForTests();
    return outcome;
}

nlohmann::json PlayPart(uint64_t seed) {
    return WithGame(seed, [](GameApp& app) { return PlayBattle(app, {.level = 0, .frameLimit = 1200}); });
}

TEST(SimPlay, TheSameSeedPlaysTheSameBattle) {
    nlohmann::json first = PlayPart(7);
    EXPECT_EQ(first, PlayPart(7));
    EXPECT_GT(first["shots"].get<int>(), 0);
    EXPECT_GE(first["waves"].get<int>(), 1);
}

TEST(SimBench, ReportsTheFrameCostOfTheLastLevel) {
    nlohmann::json result = WithGame(1, [](GameApp& app) { return BenchBattle(app, 19, 10); });
    for (const char* field : {"mean_ms", "p50_ms", "p99_ms", "max_ms", "sim_seconds_per_wall_second"})
        EXPECT_GT(result[field].get<double>(), 0.0) << field;
    EXPECT_LE(result["p50_ms"].get<double>(), result["max_ms"].get<double>());
}

} // namespace
} // namespace zc
