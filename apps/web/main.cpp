// zindlecrawl in the browser: the shared GameApp on the web platform, plus the
// page's window.zindlecrawl hooks (ready, dump, layout, frames, audio).
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include <emscripten/emscripten.h>

#include "apps/common/AppOptions.h"
#include "apps/common/GameApp.h"
#include "apps/web/PageLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Assets.h"
#include "engine/platform/LateAssets.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/platform/web/WebPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "game/ads/ADControlTamsel.h"
#include "game/ads/PortalAdProvider.h"
#include "game/ads/web/WebAdPortal.h"
#include "game/frame/Context.h"
#include "game/frame/UISystem.h"
#include "game/system/AudioSystem.h"

using namespace zc;

namespace {

struct WebGame {
    WebPlatform platform;
    GameApp app;
    bool started = false;
    int menuSinceFrame = -1; // the first frame the main menu was on top, -1 while it is not
    std::string text;        // keeps the last answer to the page alive until the next call
};

WebGame& Game() {
    static WebGame* game = new WebGame(); // lives as long as the page
    return *game;
}

bool MainMenuOnTop() {
    auto& panels = Context::Interface().GetSystem<UISystem>();
    BaseUI* top = panels.Top();
    std::vector<std::string> names = panels.StackNames();
    return top && !names.empty() && names.back() == "MainMenu" && top->GetGameObject().ActiveInHierarchy();
}

bool Frame(float seconds) {
    WebGame& game = Game();
    game.app.Frame(seconds);
    if (!MainMenuOnTop())
        game.menuSinceFrame = -1;
    else if (game.menuSinceFrame < 0)
        game.menuSinceFrame = Time::FrameCount();
    return true;
}

void ShowError(const std::string& message) {
    std::fprintf(stderr, "zindlecrawl: %s\n", message.c_str());
    EM_ASM(
        {
            if (Module.showError) Module.showError(UTF8ToString($0));
        },
        message.c_str());
}

/// The battle's atlases and sound clips come in the late package: when it arrives, what is new in
/// their folders joins the sprite index and the sound pool.
void TakeLateAssets() {
    auto known = [](const char* folder) {
        std::vector<std::string> files = Assets::ListFolder(folder);
        return std::set<std::string>(files.begin(), files.end());
    };
    SpriteLibrary::Get().Contains(""); // the index is built now, from what the first package holds
    LateAssets::OnArrival([atlases = known("Atlas"), sounds = known("音效")] {
        for (const std::string& file : Assets::ListFolder("Atlas")) {
            if (file.ends_with(".json") && !atlases.count(file)) SpriteLibrary::Get().LoadAtlas(file);
        }
        std::vector<AudioClipPtr> clips;
        for (const std::string& file : Assets::ListFolder("音效")) {
            if (sounds.count(file)) continue;
            std::string error;
            if (AudioClipPtr clip = LoadClip(file, &error))
                clips.push_back(std::move(clip));
            else
                Log::Warning("audio: skipping damaged clip %s: %s", file.c_str(), error.c_str());
        }
        Context::Interface().GetSystem<AudioSystem>().AddClips(std::move(clips));
    });
}

const char* Answer(std::string text) {
    Game().text = std::move(text);
    return Game().text.c_str();
}

} // namespace

extern "C" {

/// 1 once the main menu is on top and has been drawn, so its buttons take presses.
EMSCRIPTEN_KEEPALIVE int zc_ready() {
    const WebGame& game = Game();
    return game.started && game.menuSinceFrame >= 0 && Time::FrameCount() > game.menuSinceFrame;
}

/// The JSON text of the sim's dump.
EMSCRIPTEN_KEEPALIVE const char* zc_dump() {
    return Answer(Game().started ? Game().app.Dump().dump() : "null");
}

/// The JSON text of every active UI object's path and box in page pixels.
EMSCRIPTEN_KEEPALIVE const char* zc_layout() {
    WebGame& game = Game();
    if (!game.started) return "[]";
    return Answer(
        PageLayout(game.app.GetScene(), [&](glm::vec2 p) { return game.platform.ScreenToPage(p); }).dump());
}

/// Frames the game has run since start.
EMSCRIPTEN_KEEPALIVE int zc_frame_count() {
    return Time::FrameCount();
}

/// {"state": "running", "suspended", "closed" or "none", "playing": sources playing now}.
EMSCRIPTEN_KEEPALIVE const char* zc_audio_state() {
    nlohmann::json audio = {{"state", WebPlatform::AudioState()}, {"playing", WebPlatform::PlayingSounds()}};
    return Answer(audio.dump());
}

} // extern "C"

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        ShowError(error);
        return 2;
    }
    if (options.assets.empty()) options.assets = "/assets"; // the file packager's mount point
    WebGame& game = Game();
    if (!game.platform.Open({}, &error)) {
        ShowError(error);
        return 1;
    }
    Prefs::Install(std::make_unique<WebPrefs>()); // after Open: its messages reach the console
    if (!game.app.Start(options, false, error)) {
        ShowError(error);
        return 1;
    }
    // A portal hosting the page may serve its own advertisements; without one, --ads decides.
    if (WebAdPortalPresent()) {
        ADControlTamsel::UseProvider(std::make_unique<PortalAdProvider>(MakeWebAdPortal()));
        Log::Info("ads: served by the page's window.zindlecrawlAds");
    }
    if (!LateAssets::Ready()) TakeLateAssets();
    if (!game.app.GetRenderer().AttachGl()) ShowError("no WebGL renderer; drawing nothing");
    game.app.FollowFocus(game.platform);
    game.started = true;
    game.platform.Run(Frame);
    return 0;
}
