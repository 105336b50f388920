// Start-up of the real game headless: what it refuses and what it loads.
#include "apps/common/GameApp.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/Assets.h"
#include "engine/platform/Prefs.h"
#include "game/frame/Context.h"
#include "game/model/GameModel.h"

namespace zc {
namespace {

namespace fs = std::filesystem;

// Starts the app headless and checks that bad input makes Start return false with a message naming
// the cause, and that coins outlive a restart. The context, the installed preferences and the
// asset root are shared by the whole process, so the fixture puts them back after each test and
// gives each a fresh scratch folder.
class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        Context::ResetForTests();
        // The process id keeps test processes that run side by side out of each other's folder.
        folder = fs::temp_directory_path() / ("zc-gameapp-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        Context::ResetForTests();
        Prefs::Install(nullptr);
        Assets::SetRoot(ZC_TEST_ASSETS_DIR);
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(GameAppTest, ABrokenConfigurationFileStopsStartUpNamingTheFile) {
    fs::path assets = folder / "assets";
    fs::create_directories(assets);
    fs::copy(ZC_TEST_ASSETS_DIR "/JsonData", assets / "JsonData", fs::copy_options::recursive);
    // The text breaks off after the colon, so the file exists but cannot be parsed; the rest of
    // the copy stays intact.
    std::ofstream(assets / "JsonData/MonsterProperty.json") << "{ \"Hp\": ";
    AppOptions options;
    options.assets = assets.string();
    GameApp app;
    std::string error;
    EXPECT_FALSE(app.Start(options, true, error));
    EXPECT_NE(error.find("JsonData/MonsterProperty.json"), std::string::npos) << error;
}

TEST_F(GameAppTest, BadOptionValuesAreRefused) {
    AppOptions options;
    options.now = "22/12/2026";
    GameApp app;
    std::string error;
    EXPECT_FALSE(app.Start(options, true, error));
    EXPECT_NE(error.find("--now"), std::string::npos);
    // Fresh options, so that the date refused above cannot cause the second refusal.
    options = AppOptions{};
    options.assets = (folder / "missing").string();
    EXPECT_FALSE(app.Start(options, true, error));
    EXPECT_NE(error.find("does not exist"), std::string::npos);
}

TEST_F(GameAppTest, ProgressSurvivesARestartInTheSavesFolder) {
    AppOptions options;
    options.prefsDir = (folder / "saves").string();
    {
        GameApp app;
        std::string error;
        ASSERT_TRUE(app.Start(options, true, error)) << error;
        Context::Interface().GetModel<GameModel>().Coin.Set(1234);
        app.Frame(1.0f / 60.0f);
        app.Shutdown();
    }
    // The first app is already destroyed; dropping the context and the preferences too leaves the
    // folder as the only way the 1234 coins can reach the second start.
    Context::ResetForTests();
    Prefs::Install(nullptr);
    GameApp again;
    std::string error;
    ASSERT_TRUE(again.Start(options, true, error)) << error;
    EXPECT_EQ(Context::Interface().GetModel<GameModel>().Coin.Value(), 1234);
}

} // namespace
} // namespace zc
