// The browser platform: a WebGL 1 context on the page's canvas, sized to the
// canvas's CSS box times the device pixel ratio (capped); mouse and touch as one primary
// pointer, the game's keys, page visibility and window focus fed to the engine;
// the frame loop on requestAnimationFrame; audio resumed on the first gesture; the page's
// late asset package followed into LateAssets.
//
//   WebPlatform platform;
//   if (!platform.Open({}, &error)) { ... }
//   renderer.AttachGl();
//   platform.OnFocus([&](bool focused) { app.GetScene().BroadcastFocus(focused); });
//   platform.Run([&](float seconds) { app.Frame(seconds); return true; });   // returns at once
#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/Platform.h"

namespace zc {

struct WebPlatformOptions {
    std::string canvas = "#canvas"; // CSS selector of the canvas element
    /// The drawing buffer's pixels per CSS pixel are the device's, at most this: pixels beyond it
    /// cost phones frames and nobody sees them. The page's Module.pixelRatioCap overrides it.
    double maxPixelRatio = 2;
};

/// A rectangle in page pixels (CSS pixels from the viewport's top-left corner, y down).
struct PageRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class WebPlatform final : public Platform {
public:
    WebPlatform() = default;
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    /// Creates the WebGL 1 context, makes it current and listens to the page; false with the reason in
    /// *error.
    bool Open(const WebPlatformOptions& options, std::string* error = nullptr);
    /// Calls frame(real seconds since the previous frame) on every animation frame until it returns
    /// false; returns at once.
    void Run(FrameFunction frame) override;
    void Close() override;

    bool IsOpen() const override { return context_ != 0; }
    int DrawableWidth() const override { return drawableWidth_; }
    int DrawableHeight() const override { return drawableHeight_; }
    /// Screen pixels (origin bottom-left) to page pixels.
    glm::vec2 ScreenToPage(glm::vec2 screen) const;
    /// The canvas's box on the page.
    PageRect CanvasRect() const;

    /// "running", "suspended" or "closed" for the sound output; "none" when there is none.
    static std::string AudioState();
    /// Sound sources playing now (music included).
    static int PlayingSounds();

private:
    struct Events; // the html5 callbacks
    friend struct Events;

    bool Frame(double timeMs);
    void UpdateCanvasSize();
    void PointerDown(float clientX, float clientY);
    void PointerMove(float clientX, float clientY);
    void PointerUp(float clientX, float clientY);
    void SetVisible(bool visible);
    void SetWindowFocus(bool focused);
    /// Browsers start sound only inside a user gesture: each gesture retries until it runs.
    void UnlockAudio();
    /// The page's late asset package: its progress, and LateAssets::Arrive once it is in.
    void FollowLatePackage();
    /// A phone's first tap asks for full screen and a portrait lock.
    void FirstTap();
    void RegisterEvents();
    void UpdateFocus();
    glm::vec2 ClientToScreen(float clientX, float clientY) const;

    std::string canvas_;
    int context_ = 0;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    long primaryTouch_ = -1;
    bool mouseHeld_ = false;
    bool visible_ = true;
    bool windowFocused_ = true;
    bool focused_ = true;
    bool audioRunning_ = false;
    bool tapped_ = false;
    double maxPixelRatio_ = 2;
    double lastFrameMs_ = -1;
    FrameFunction frame_;
};

} // namespace zc
