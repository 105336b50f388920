// First scene, systems and the dump.
#include "apps/common/GameApp.h"

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Template.h"
#include "game/frame/Context.h"
#include "game/frame/GameLauncher.h"
#include "game/frame/UISystem.h"

namespace zc {

std::string DefaultAssetsDir() {
#ifdef ZC_DEFAULT_ASSETS_DIR
    return ZC_DEFAULT_ASSETS_DIR;
#else
    return "assets";
#endif
}

bool GameApp::Start(const AppOptions& options, bool headless, std::string& error) {
    std::string assets = options.assets.empty() ? DefaultAssetsDir() : options.assets;
    std::error_code ec;
    if (!std::filesystem::is_directory(assets, ec)) {
        error = "the assets folder '" + assets + "' does not exist (use --assets DIR)";
        return false;
    }
    Assets::SetRoot(assets);
    if (options.seed) Random::Seed(*options.seed);

    Audio::Init(!headless); // before any sound source exists
    scene_ = std::make_unique<Scene>();
    BuildRoots(headless);
    Context::Interface(); // loads progress and configuration before the first frame
    return true;
}

void GameApp::BuildRoots(bool headless) {
    Scene& scene = *scene_;
    GameObject& canvas0 = scene.CreateGameObject("UpCanvas_0");
    canvas0.SetTag("UpCanvas_0");
    GameObject& canvas1 = scene.CreateGameObject("UpCanvas_1");
    canvas1.SetTag("UpCanvas_1");
    GameObject& pool = scene.CreateGameObject("InstantiateObj");
    pool.SetTag("InstantiateObj");
    GameObject& launcher = scene.CreateGameObject("GameLauncher");
    launcher.AddComponent<GameLauncher>();
}

void GameApp::Frame(float realDelta) {
    scene_->Frame(realDelta);
    Audio::Update(realDelta);
    Prefs::Current().Flush();
}

void GameApp::Shutdown() { Prefs::Current().Flush(); }

nlohmann::json GameApp::Dump() const {
    nlohmann::json out;
    auto& context = Context::Interface();
    out["panels"] = context.GetSystem<UISystem>().StackNames();
    out["timeScale"] = Time::TimeScale();
    return out;
}

} // namespace zc
