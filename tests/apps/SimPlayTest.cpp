// The autoplay bot against the real level 0, headless.
#include "apps/sim/SimPlay.h"

#include <gtest/gtest.h>

#include "apps/common/GameApp.h"
#include "game/frame/Context.h"

namespace zc {
namespace {

nlohmann::json PlayPart(uint64_t seed) {
    Context::ResetForTests();
    AppOptions options;
    options.assets = ZC_TEST_ASSETS_DIR;
    options.seed = seed;
    GameApp app;
    std::string error;
    EXPECT_TRUE(app.Start(options, true, error)) << error;
    nlohmann::json outcome = PlayBattle(app, {.level = 0, .frameLimit = 1200});
    app.Shutdown();
    Context::ResetForTests();
    return outcome;
}

TEST(SimPlay, TheSameSeedPlaysTheSameBattle) {
    nlohmann::json first = PlayPart(7);
    EXPECT_EQ(first, PlayPart(7));
    EXPECT_GT(first["shots"].get<int>(), 0);
    EXPECT_GE(first["waves"].get<int>(), 1);
}

} // namespace
} // namespace zc
