// First scene, systems and the dump.
#include "apps/common/GameApp.h"

#include <filesystem>

#include "engine/anim/AnimRegistration.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Prefs.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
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
    RegisterAllComponents();
    scene_ = std::make_unique<Scene>();
    BuildRoots();
    Context::Interface(); // loads progress and configuration before the first frame
    return true;
}

void RegisterAllComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterAnimComponents();
}

void GameApp::BuildRoots() {
    Scene& scene = *scene_;
    scene.AddSystem<PhysicsWorld>();
    scene.AddSystem<AnimationSystem>();
    renderer_ = &scene.AddSystem<Renderer>();
    scene.AddSystem<UiSystem>(renderer_);

    GameObject& camera = scene.CreateGameObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetLocalPosition(glm::vec3(0, 0, -10));
    camera.AddComponent<Camera>();
    Canvas::CreateLayers(scene);
    scene.CreateGameObject("InstantiateObj").SetTag("InstantiateObj");
    scene.CreateGameObject("GameLauncher").AddComponent<GameLauncher>();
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
