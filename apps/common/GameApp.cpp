// First scene, systems and the dump.
#include "apps/common/GameApp.h"

#include <chrono>
#include <filesystem>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Assets.h"
#include "engine/platform/FilePrefs.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "game/ads/ADControlTamsel.h"
#include "game/frame/Clock.h"
#include "game/frame/Context.h"
#include "game/frame/DeveloperModelScript.h"
#include "game/frame/GameComponents.h"
#include "game/frame/GameLauncher.h"
#include "game/frame/UISystem.h"
#include "game/model/ConfigModel.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/system/MonsterSystem.h"
#include "game/system/PlayerSystem.h"

namespace zc {

namespace {

// The developer panel is always there in debug builds, and with --dev in release ones.
#ifdef NDEBUG
constexpr bool DevBuild = false;
#else
// Start joins this with options.dev by "or", so --dev can add the panel but nothing on the command
// line removes it from a debug build.
constexpr bool DevBuild = true;
#endif

} // namespace

std::string DefaultAssetsDir() {
#ifdef ZC_DEFAULT_ASSETS_DIR
    // The build may supply the folder through this macro; otherwise the path is relative to the
    // working directory.
    return ZC_DEFAULT_ASSETS_DIR;
#else
    return "assets";
#endif
}

std::string AssetsDirOf(const AppOptions& options) {
    return options.assets.empty() ? DefaultAssetsDir() : options.assets;
}

// Settles the process-wide settings first (assets root, saves, seed, clock, screen size, audio),
// then builds the scene and looks up the context. A false return may come before scene_ exists, so
// Frame, GetScene and GetRenderer must be used only after true.
bool GameApp::Start(const AppOptions& options, bool headless, std::string& error) {
    std::string assets = AssetsDirOf(options);
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be examined counts as no folder.
    if (!std::filesystem::is_directory(assets, ec)) {
        error = "the assets folder '" + assets + "' does not exist (use --assets DIR)";
        return false;
    }
    Assets::SetRoot(assets);
    // Saves live in a folder when one is given (the desktop always gives its platform's);
    // otherwise, as in headless runs, in memory.
    if (!options.prefsDir.empty())
        Prefs::Install(std::make_unique<FilePrefs>(FilePrefsDef{.folder = options.prefsDir}));
    // Seeded before the scene and the context are built, so random draws made during start-up
    // follow the seed too.
    if (options.seed) Random::Seed(*options.seed);
    if (options.now && !Clock::SetNow(*options.now)) {
        error = "--now expects \"yyyy-MM-dd HH:mm:ss\", not '" + *options.now + "'";
        return false;
    }

    // A width of 0 means --window was not given. ParseOptions accepts width and height only as a
    // positive pair, so testing one is enough. With a real window the size is not applied here.
    if (headless && options.windowWidth > 0) Screen::SetSize(options.windowWidth, options.windowHeight);
    Audio::Init(!headless); // before any sound source exists
    RegisterAllComponents();
    scene_ = std::make_unique<Scene>();
    // The provider is in place before the ADControlTamsel component is created below.
    ADControlTamsel::UseProvider(MakeAdProvider(options.ads, options.prefsDir));
    BuildRoots();
    scene_->CreateGameObject("ADControlTamsel").AddComponent<ADControlTamsel>();
    if (options.dev || DevBuild)
        scene_->CreateGameObject("DeveloperModelScript").AddComponent<DeveloperModelScript>();
    // The first lookup loads progress, configuration and sound before the first frame.
    auto started = std::chrono::steady_clock::now();
    Context& context = Context::Interface();
    auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
    Log::Info("context ready in %.1f ms", took.count());
    // A configuration problem is kept by the model and turned into a start-up failure here, before
    // the first frame can run on incomplete data.
    if (const auto& problem = context.GetModel<ConfigModel>().LoadError()) {
        error = "cannot start: " + *problem;
        return false;
    }
    // Comes after the configuration has loaded, so the command line wins over the language found
    // there.
    if (options.language) context.GetModel<ConfigModel>().LangIndex = *options.language;
    return true;
}

// Needs scene_ to be set. Systems go in first, then the camera and canvas layers, and the launcher
// last, so the other roots exist when its component is added.
void GameApp::BuildRoots() {
    Scene& scene = *scene_;
    scene.AddSystem<PhysicsWorld>();
    scene.AddSystem<AnimationSystem>();
    // The scene holds the renderer; renderer_ merely points to it and is valid as long as scene_
    // is. CanvasSystem takes the same pointer, so the renderer has to be added before it.
    renderer_ = &scene.AddSystem<Renderer>();
    renderer_->SetDrawListWithoutGl(false); // nobody looks at a frame without GL; captures build their own
    scene.AddSystem<CanvasSystem>(renderer_);

    GameObject& camera = scene.CreateGameObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetLocalPosition(glm::vec3(0, 0, -10));
    camera.AddComponent<Camera>();
    Canvas::CreateLayers(scene);
    scene.CreateGameObject("InstantiateObj").SetTag("InstantiateObj");
    scene.CreateGameObject("GameLauncher").AddComponent<GameLauncher>();
}

// The scene runs first, so sounds it starts and saves it changes are handled in the same frame by
// the two calls after it.
void GameApp::Frame(float realDelta) {
    scene_->Frame(realDelta);
    Audio::Update(realDelta);
    Prefs::Current().Flush();
}

void GameApp::FollowFocus(Platform& platform) {
    // The callback captures this and reads scene_ at each call, so this object must stay alive and
    // in place for as long as the platform may report focus changes.
    platform.OnFocus([this](bool focused) { scene_->BroadcastFocus(focused); });
}

void GameApp::Shutdown() {
    // Writes what changed since the last frame's flush. The scene is not torn down here; it goes
    // with the GameApp.
    Prefs::Current().Flush();
}

nlohmann::json GameApp::Dump() const {
    nlohmann::json out;
    auto& context = Context::Interface();
    out["panels"] = context.GetSystem<UISystem>().StackNames();
    out["timeScale"] = Time::TimeScale();
    out["GameModel"] = context.GetModel<GameModel>().Dump();
    out["ConfigModel"] = context.GetModel<ConfigModel>().Dump();
    out["FightModel"] = context.GetModel<FightModel>().Dump();
    out["PlayerSystem"] = context.GetSystem<PlayerSystem>().Dump();
    out["MonsterSystem"] = context.GetSystem<MonsterSystem>().Dump();
    // Only a window draws: the headless dump stays what the battle alone decides.
    if (renderer_ && renderer_->HasGl()) {
        out["render"] = {{"drawCalls", renderer_->LastDrawCalls()},
                         {"quads", renderer_->Batch().QuadCount()}};
    }
    return out;
}

} // namespace zc
