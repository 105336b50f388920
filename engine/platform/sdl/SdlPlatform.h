// The desktop platform: an SDL2 window (portrait, resizable, high-DPI aware) with
// a GLES2 context, the frame-rate cap, and pointer, keys, screen size and focus
// fed to the engine. With SDL_VIDEODRIVER=offscreen it runs without a display
// (EGL + Mesa) for screenshots.
//
//   SdlPlatform platform;
//   if (!platform.Open({}, &error)) { ... }
//   GameApp app;
//   app.Start(options, false, error);             // models, scene, audio device, saves
//   app.GetRenderer().AttachGl();
//   app.GetRenderer().BeforeDrawing(platform.DeferShowing()); // the next frame's game work overlaps the GPU
//   platform.OnFocus([&](bool focused) { app.GetScene().BroadcastFocus(focused); });
//   platform.Run([&](float seconds) { app.Frame(seconds); return true; }); // until the window closes
//   app.Shutdown();                               // the last save, the audio device closed
#pragma once

#include <functional>
#include <string>

#include "engine/platform/Platform.h"

struct SDL_Window;

namespace zc {

struct SdlPlatformOptions {
    std::string title = "Zindlecrawl";
    int width = 540; // window points
    int height = 960;
    bool resizable = true;
    bool hidden = false;
};

class SdlPlatform final : public Platform {
public:
    SdlPlatform() = default;
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    /// Opens the window and makes its GLES2 context current; false with the reason in *error.
    bool Open(const SdlPlatformOptions& options, std::string* error = nullptr);
    /// Pumps events, calls frame, shows the frame and waits as the target frame rate asks
    /// (Time::TargetFrameRate, -1: no wait), until frame returns false or the window is closed.
    void Run(FrameFunction frame) override;
    /// From the second frame on, Run leaves each frame it has drawn unshown until the function returned
    /// is called (or the loop ends). The renderer calls it just before it draws the next frame: the
    /// next frame's game work and draw list then run while the GPU still draws this one, which a
    /// software rasteriser does on its own threads. Each frame is still shown once, in order; a frame
    /// that leaves time before the frame-rate cap's next deadline is shown before the wait instead.
    std::function<void()> DeferShowing();
    void Close() override;

    bool IsOpen() const override { return window_ != nullptr; }
    /// The platform's folder for this game's saves (created when missing), or "" when there is none.
    static std::string SavesFolder();
    int DrawableWidth() const override { return drawableWidth_; }
    int DrawableHeight() const override { return drawableHeight_; }

private:
    /// Feeds pending events to the engine; false once quitting was asked for.
    bool PumpEvents();
    /// Shows the frame or leaves it for the next one's draw, then waits for the frame-rate cap.
    void EndFrame();
    /// Swaps in the frame drawn last, if one waits.
    void ShowDrawnFrame();
    /// Real seconds since the previous call (the first call answers 0).
    float FrameSeconds();
    void UpdateDrawableSize();
    void HandleWindowEvent(int event);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    long long primaryFinger_ = -1;
    unsigned long long lastFrameTicks_ = 0;
    unsigned long long nextFrameTicks_ = 0;
    void (*finishFrame_)() = nullptr; // glFinish, under the offscreen driver only
    bool deferShowing_ = false;
    bool frameUnshown_ = false; // drawn into the back buffer, not yet swapped in
    unsigned long long framesShown_ = 0;
};

} // namespace zc
