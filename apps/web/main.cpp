// zindlecrawl in the browser: the shared GameApp on the web platform, plus the
// page's window.zindlecrawl hooks (ready, dump, layout, frames, audio).
#include <array>
#include <cstdio>
#include <iterator>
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

// JavaScript inside: clang-format would break its operators.
// clang-format off

// Hands the image file at path to one of the page's image decoders (index.html: workers started
// with the page, which decode with the browser's ImageDecoder) while the game starts; its pixels
// come back through zc_image_pixels and zc_image_arrived, which take the page's thread for one copy.
// Without a decoder left the image is the engine's to decode.
EM_JS(void, ZcDecodeInBrowser, (int index, const char* path), {
    var worker = Module.zcImageDecoders && Module.zcImageDecoders.shift();
    if (!worker) return;
    var images = Module.zcImages || (Module.zcImages = {pending: 0, arrived: 0});
    images.pending++;
    var settle = function() {
        images.pending--;
        worker.terminate();
    };
    worker.onerror = settle;
    worker.onmessage = function(message) {
        var image = message.data;
        settle();
        if (!image || image.rgba.length != image.width * image.height * 4) return;
        var pixels = Module._zc_image_pixels(index, image.width, image.height);
        if (!pixels) return;
        HEAPU8.set(image.rgba, pixels);
        Module._zc_image_arrived(index);
        images.arrived++;
    };
    try {
        worker.postMessage(FS.readFile(UTF8ToString(path)));
    } catch (e) {
        settle();
    }
});

// How many of those decodes have not finished yet (Module.zcImages.arrived counts those taken).
EM_JS(int, ZcImagesPending, (), {
    return Module.zcImages ? Module.zcImages.pending : 0;
});
// clang-format on

namespace {

// The first frame waits at most this long for the browser's decodes, then decodes the rest itself.
constexpr double FirstFrameWaitMs = 1000;
// The largest image side the browser's decodes are taken at, as the sprite index's.
constexpr int LargestImageSide = 8192;

struct WebGame {
    WebPlatform platform;
    GameApp app;
    // The first screen's images while the browser's pixels arrive, by their FirstScreenImages index.
    std::array<Assets::DecodedImage, std::size(FirstScreenImages)> arriving;
    bool firstFrameRan = false;
    double firstFrameDeadlineMs = 0;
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
    if (!game.firstFrameRan) {
        if (ZcImagesPending() > 0 && emscripten_get_now() < game.firstFrameDeadlineMs) return true;
        game.firstFrameRan = true; // pixels arriving from now on are not taken: the engine has its own
        seconds = 0;               // as every first frame, however long it waited
    }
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

/// Room for the pixels of the first screen's image `index` that the browser decoded, or null once
/// the first frame has run (the engine has decoded the image itself then).
EMSCRIPTEN_KEEPALIVE uint8_t* zc_image_pixels(int index, int width, int height) {
    WebGame& game = Game();
    if (game.firstFrameRan || index < 0 || index >= static_cast<int>(game.arriving.size()) || width <= 0 ||
        height <= 0 || width > LargestImageSide || height > LargestImageSide)
        return nullptr;
    Assets::DecodedImage& image = game.arriving[index];
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    return image.rgba.data();
}

/// The pixels given room by zc_image_pixels are in: the image's texture takes them.
EMSCRIPTEN_KEEPALIVE void zc_image_arrived(int index) {
    WebGame& game = Game();
    if (index < 0 || index >= static_cast<int>(game.arriving.size()) || game.arriving[index].rgba.empty())
        return;
    Assets::OfferDecodedImage(std::string(FirstScreenImages[index]), std::move(game.arriving[index]));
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
    for (size_t i = 0; i < std::size(FirstScreenImages); ++i)
        ZcDecodeInBrowser(static_cast<int>(i),
                          (options.assets + "/" + std::string(FirstScreenImages[i])).c_str());
    game.firstFrameDeadlineMs = emscripten_get_now() + FirstFrameWaitMs;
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
