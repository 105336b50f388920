// zindlecrawl: the game in a desktop window.
#include <chrono>
#include <cstdio>
#include <future>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "apps/common/AppOptions.h"
#include "apps/common/GameApp.h"
#include "apps/common/LayoutTour.h"
#include "apps/common/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

using namespace zc;

// The GL driver (Mesa) keeps a few blocks until the process is gone, and its frames
// cannot be symbolised to suppress them by name: leak checks run in the tests and the
// sim, which open no GL context of the driver's kind at exit.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}

namespace {

std::chrono::steady_clock::time_point mainEntered;

/// Start-up cost as the player sees it (tools/startup/measure adds the time before main).
double MillisecondsSinceMain() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainEntered).count();
}

// A run that counts frames (--frames, screenshots) steps a fixed time so it plays out the same way.
constexpr float FixedFrameTime = 1.0f / 60.0f;

// Screenshots show the window's size when one was asked for, else the reference phone.
bool Screenshot(GameApp& app, const AppOptions& options, const std::string& path) {
    if (options.windowWidth > 0)
        return app.GetRenderer().CaptureToPng(path, options.windowWidth, options.windowHeight);
    return app.GetRenderer().CaptureToPng(path);
}

int Run(const AppOptions& options) {
    // Decoding needs no window: the first screen's images decode side by side while the window and
    // its GL context are made, the rest once that screen shows; uploads stay on this thread.
    Assets::SetRoot(AssetsDirOf(options));
    SpriteLibrary::Get().DecodeInBackground(FirstScreenImages);
    // Nor do the scene, the saves and the configuration: they are built on a worker meanwhile. The
    // window and its context stay on this thread, and nothing here touches the scene until the
    // worker is done.
    AppOptions run = options;
    if (run.prefsDir.empty()) run.prefsDir = SdlPlatform::SavesFolder();
    GameApp app;
    std::string startError;
    std::future<bool> started = std::async(
        std::launch::async, [&app, &run, &startError] { return app.Start(run, false, startError); });
    SdlPlatform platform;
    SdlPlatformOptions window;
    if (options.windowWidth > 0) window = {.width = options.windowWidth, .height = options.windowHeight};
    std::string error;
    bool opened = platform.Open(window, &error);
    bool ready = started.get();
    if (!opened) {
        std::fprintf(stderr, "zindlecrawl: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    if (!ready) {
        std::fprintf(stderr, "zindlecrawl: %s\n", startError.c_str());
        return 1;
    }
    if (app.GetRenderer().AttachGl())
        app.GetRenderer().BeforeDrawing(platform.DeferShowing());
    else
        std::fprintf(stderr, "zindlecrawl: no GL renderer; drawing nothing\n");
    app.FollowFocus(platform);
    if (!options.state.empty() && !OpenLayoutState(app, options.state, error)) {
        std::fprintf(stderr, "zindlecrawl: %s\n", error.c_str());
        return 1;
    }

    if (!options.script.empty()) {
        SpriteLibrary::Get().DecodeInBackground();
        // A scripted run steps fixed frames, unshown and unpaced; each is finished so that the GL
        // driver does not queue the commands and buffers of frames no swap ever submits.
        ScriptRunner runner(
            app, FixedFrameTime,
            [&app, &options](const std::string& path) { return Screenshot(app, options, path); },
            [&app] { app.GetRenderer().FinishGpu(); });
        std::string scriptError;
        bool ok = runner.RunFile(options.script, &scriptError);
        app.Shutdown();
        if (!ok) std::fprintf(stderr, "zindlecrawl: %s\n", scriptError.c_str());
        return ok ? 0 : 1;
    }

    int frame = 0;
    platform.Run([&](float dt) {
        if (frame == 1) { // the first frame has been presented
            Log::Info("first frame shown %.1f ms after main", MillisecondsSinceMain());
            SpriteLibrary::Get().DecodeInBackground();
        }
        app.Frame(options.frames ? FixedFrameTime : dt);
        ++frame;
        return !options.frames || frame < *options.frames;
    });
    if (!options.screenshot.empty()) {
        if (!Screenshot(app, options, options.screenshot)) {
            std::fprintf(stderr, "zindlecrawl: could not write the screenshot %s\n",
                         options.screenshot.c_str());
            return 1;
        }
    }
    app.Shutdown();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    mainEntered = std::chrono::steady_clock::now();
#if defined(__GLIBC__)
    // Decoded atlas images (up to 16 MB each) are freed right after their upload. glibc would raise
    // its mmap threshold past them and keep their pages in the heap; fixed at 1 MB, such blocks go
    // back to the system when freed (about 15 MB less resident over a battle).
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    AppOptions options;
    std::string error;
    bool parsed = ParseOptions(argc, argv, options, error);
    if (parsed && options.help) {
        std::printf("%s", UsageText("zindlecrawl", false).c_str());
        return 0;
    }
    if (!parsed || !options.positional.empty()) {
        if (!error.empty()) std::fprintf(stderr, "zindlecrawl: %s\n", error.c_str());
        std::fprintf(stderr, "%s", UsageText("zindlecrawl", false).c_str());
        return 2;
    }
    if (!options.screenshot.empty() && !options.frames) options.frames = 2;
    return Run(options);
}
