// SDL2 window, GLES2 context, events and the frame-rate cap.
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL2/SDL.h>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace zc {

namespace {

bool KeyOf(SDL_Keycode code, Key& key) {
    switch (code) {
    case SDLK_w:
        key = Key::W;
        return true;
    case SDLK_SPACE:
        key = Key::Space;
        return true;
    case SDLK_q:
        key = Key::Q;
        return true;
    case SDLK_e:
        key = Key::E;
        return true;
    case SDLK_BACKQUOTE:
        key = Key::BackQuote;
        return true;
    case SDLK_ESCAPE:
        key = Key::Escape;
        return true;
    default:
        return false;
    }
}

// The result is always false, so a caller can report and return in one statement. The message is
// logged even when error is null.
bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    Log::Error("platform: %s", message.c_str());
    return false;
}

} // namespace

SdlPlatform::~SdlPlatform() {
    Close();
}

bool SdlPlatform::Open(const SdlPlatformOptions& options, std::string* error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touch arrives once, as touch
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return Fail(error, std::string("no display: ") + SDL_GetError() +
                               " (set SDL_VIDEODRIVER=offscreen to run without one)");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Sprites are drawn in order without depth or stencil tests and the window is opaque: a
    // window framebuffer without alpha, depth or stencil planes (a software driver keeps them in RAM).
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return Fail(error, "cannot open a window: " + reason);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::string reason = SDL_GetError();
        Close();
        return Fail(error, "cannot create a GLES2 context: " + reason);
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(0); // the frame-rate cap paces frames, not vsync
    // The offscreen driver's swap neither submits nor waits for the frame, so the GL driver would
    // queue the commands and buffers of every frame without end: each frame is finished instead.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string(driver) == "offscreen")
        finishFrame_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    UpdateDrawableSize();
    lastFrameTicks_ = 0;
    nextFrameTicks_ = SDL_GetPerformanceCounter();
    return true;
}

// The context goes before the window it was made for. Quitting the subsystems is tied to window_,
// so a second Close, or the destructor after one, does not quit them twice.
void SdlPlatform::Close() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

void SdlPlatform::UpdateDrawableSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // Falls back to the window size in points when no drawable size is reported.
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
    // A minimised window reports nothing: the game keeps the last real size (no zero scales).
    if (w <= 0 || h <= 0) return;
    drawableWidth_ = w;
    drawableHeight_ = h;
    Screen::SetSize(w, h);
}

void SdlPlatform::HandleWindowEvent(int event) {
    switch (event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        UpdateDrawableSize();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        ReportFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        ReportFocus(false);
        break;
    default:
        break;
    }
}

void SdlPlatform::Run(FrameFunction frame) {
    FrameSeconds();
    while (PumpEvents()) {
        if (!frame(FrameSeconds())) return;
        EndFrame();
    }
    ShowDrawnFrame();
}

std::function<void()> SdlPlatform::DeferShowing() {
    deferShowing_ = true;
    return [this] { ShowDrawnFrame(); };
}

bool SdlPlatform::PumpEvents() {
    if (!window_) return false;
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    // Mouse coordinates are window points, y down; the engine wants drawable pixels, y up.
    auto fromMouse = [&](int x, int y) {
        float sx = static_cast<float>(drawableWidth_) / static_cast<float>(std::max(windowW, 1));
        float sy = static_cast<float>(drawableHeight_) / static_cast<float>(std::max(windowH, 1));
        return glm::vec2(x * sx, drawableHeight_ - y * sy);
    };
    auto fromTouch = [&](float x, float y) {
        return glm::vec2(x * drawableWidth_, (1 - y) * drawableHeight_);
    };
    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            running = false;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e.window.event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                Input::FeedPointerDown(fromMouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                Input::FeedPointerUp(fromMouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::FeedPointerMove(fromMouse(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            if (primaryFinger_ < 0) {
                primaryFinger_ = e.tfinger.fingerId;
                Input::FeedPointerDown(fromTouch(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.fingerId == primaryFinger_)
                Input::FeedPointerMove(fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.fingerId == primaryFinger_) {
                primaryFinger_ = -1;
                Input::FeedPointerUp(fromTouch(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key;
            if (e.key.repeat || !KeyOf(e.key.keysym.sym, key)) break;
            if (e.type == SDL_KEYDOWN)
                Input::FeedKeyDown(key);
            else
                Input::FeedKeyUp(key);
            break;
        }
        default:
            break;
        }
    }
    return running;
}

void SdlPlatform::ShowDrawnFrame() {
    if (!frameUnshown_ || !window_) return;
    frameUnshown_ = false;
    SDL_GL_SwapWindow(window_);
    if (finishFrame_) finishFrame_();
    ++framesShown_;
}

void SdlPlatform::EndFrame() {
    if (!window_) return;
    if (frameUnshown_) {
        // Nothing showed the frame before during this one (it drew nothing, or without being told):
        // the back buffer goes up now, whatever it holds.
        ShowDrawnFrame();
    } else {
        frameUnshown_ = true;
        // The first frame goes up at once: start-up is over when it shows.
        if (!deferShowing_ || framesShown_ == 0) ShowDrawnFrame();
    }
    int fps = Time::TargetFrameRate();
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 now = SDL_GetPerformanceCounter();
    if (fps <= 0) {
        nextFrameTicks_ = now;
        return;
    }
    // Deadlines advance by whole frame periods, so short sleeps are made up
    // next frame; after a long stall the schedule restarts from now.
    Uint64 period = frequency / static_cast<Uint64>(fps);
    nextFrameTicks_ += period;
    if (nextFrameTicks_ + period < now) nextFrameTicks_ = now;
    // With time to spare before the next frame, a deferred frame goes up now: held over the wait it
    // would only show a frame later. Only a frame that uses up its period overlaps with the next.
    if (now < nextFrameTicks_ && frameUnshown_) {
        ShowDrawnFrame();
        now = SDL_GetPerformanceCounter();
    }
    while (now < nextFrameTicks_) {
        Uint64 remainingMs = (nextFrameTicks_ - now) * 1000 / frequency;
        if (remainingMs > 1) SDL_Delay(static_cast<Uint32>(remainingMs - 1));
        now = SDL_GetPerformanceCounter();
    }
}

float SdlPlatform::FrameSeconds() {
    Uint64 now = SDL_GetPerformanceCounter();
    float seconds = lastFrameTicks_ ? static_cast<float>(now - lastFrameTicks_) /
                                          static_cast<float>(SDL_GetPerformanceFrequency())
                                    : 0.0f;
    lastFrameTicks_ = now;
    return seconds;
}

std::string SdlPlatform::SavesFolder() {
    char* path = SDL_GetPrefPath("Zindlecrawl", "Zindlecrawl");
    if (!path) return {};
    std::string folder = path;
    // SDL allocated the path, so it is copied into the string and released with SDL's own free.
    SDL_free(path);
    return folder;
}

} // namespace zc
