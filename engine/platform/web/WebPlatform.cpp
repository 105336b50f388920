// The browser backend: WebGL 1 context, html5 events, animation-frame loop, audio unlock.
#include "engine/platform/web/WebPlatform.h"

#include <algorithm>
#include <cstring>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/LateAssets.h"

// JavaScript inside: clang-format would break its operators.
// clang-format off
// The canvas's box on the viewport: left, top, width, height.
EM_JS(void, ZcElementRect, (const char* selector, float* out), {
    var element = document.querySelector(UTF8ToString(selector));
    var r = element ? element.getBoundingClientRect() : {left : 0, top : 0, width : 0, height : 0};
    HEAPF32[(out >> 2) + 0] = r.left;
    HEAPF32[(out >> 2) + 1] = r.top;
    HEAPF32[(out >> 2) + 2] = r.width;
    HEAPF32[(out >> 2) + 3] = r.height;
});

// The OpenAL contexts' Web Audio state: 0 none, 1 running, 2 suspended, 3 closed.
EM_JS(int, ZcAudioState, (), {
    if (typeof AL == 'undefined' || !AL.currentCtx) return 0;
    var state = AL.currentCtx.audioCtx.state;
    return state == 'running' ? 1 : state == 'suspended' ? 2 : 3;
});

// Sources of the current OpenAL context that are playing (0x1012: AL_PLAYING).
EM_JS(int, ZcPlayingSources, (), {
    if (typeof AL == 'undefined' || !AL.currentCtx) return 0;
    var count = 0;
    for (var id in AL.currentCtx.sources) {
        if (AL.currentCtx.sources[id].state == 0x1012) count++;
    }
    return count;
});

// Resumes every suspended OpenAL context; must run inside a user gesture's handler.
EM_JS(void, ZcResumeAudio, (), {
    if (typeof AL == 'undefined') return;
    for (var id in AL.contexts) {
        var context = AL.contexts[id];
        // The null test skips an empty slot. Contexts already running are left alone, so calling
        // this again does no harm.
        if (context && context.audioCtx.state == 'suspended') context.audioCtx.resume();
    }
});

// On a phone's first tap: full screen and a portrait lock where the browser allows them; a refusal
// (desktop browsers, iOS, an installed app already full screen) is no error and says nothing.
EM_JS(void, ZcEnterFullscreen, (), {
    var root = document.documentElement;
    var installed = matchMedia('(display-mode: fullscreen)').matches;
    if (document.fullscreenElement || !root.requestFullscreen || installed) return;
    root.requestFullscreen({navigationUI : 'hide'})
        .then(function() {
            // Returning the lock's promise chains it, so a refused lock ends in the catch below
            // instead of as an unhandled rejection. The lock waits for full screen because
            // browsers commonly grant it only there.
            if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait');
        })
        .catch(function() {});
});

// The page's cap on the drawing buffer's pixel ratio (Module.pixelRatioCap), 0 when it sets none.
EM_JS(double, ZcPixelRatioCap, (), {
    var cap = Number(Module.pixelRatioCap);
    return cap > 0 ? cap : 0;
});

// The page's late asset package (Module.zcLate): -1 when there is none, 2 once it has arrived,
// otherwise the fraction downloaded so far.
EM_JS(double, ZcLatePackage, (), {
    var late = Module.zcLate;
    if (!late) return -1;
    if (late.done) return 2;
    return Math.min(late.fraction(), 0.99);
});

// Engine log lines to the browser console, errors as errors.
EM_JS(void, ZcConsole, (int level, const char* text, int length), {
    var line = UTF8ToString(text, length);
    if (level == 2)
        console.error(line);
    else if (level == 1)
        console.warn(line);
    else
        console.log(line);
});
// clang-format on

namespace zc {

namespace {

// Matches the physical key position rather than the letter typed, so KeyW is the same place on
// every keyboard layout. On false, key is left unset: callers must test the result before using
// it.
bool KeyOf(const char* code, Key& key) {
    static const struct {
        const char* code;
        Key key;
    } keys[] = {{"KeyW", Key::W}, {"Space", Key::Space},         {"KeyQ", Key::Q},
                {"KeyE", Key::E}, {"Backquote", Key::BackQuote}, {"Escape", Key::Escape}};
    for (const auto& entry : keys) {
        if (std::strcmp(code, entry.code) == 0) {
            key = entry.key;
            return true;
        }
    }
    return false;
}

// Returns false in every case, so a caller can log, fill in the reason and leave in one return
// statement. error may be null.
bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    Log::Error("platform: %s", message.c_str());
    return false;
}

// These numbers are the levels ZcConsole tests: 2 goes to console.error, 1 to console.warn,
// anything else to console.log.
int LevelNumber(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return 0;
    case LogLevel::Warning:
        return 1;
    case LogLevel::Error:
        return 2;
    }
    return 0;
}

} // namespace

// The html5 API takes plain function pointers, so these are static and get the platform back
// through the user pointer. Returning EM_TRUE from an event handler suppresses the browser's
// default action; EM_FALSE lets it happen.
struct WebPlatform::Events {
    static WebPlatform& Of(void* user) { return *static_cast<WebPlatform*>(user); }

    static EM_BOOL MouseDown(int, const EmscriptenMouseEvent* e, void* user) {
        WebPlatform& p = Of(user);
        // Comes before the button test, so a press of any button counts as a gesture for sound.
        p.UnlockAudio();
        // Only the left button is the pointer, and not while a finger holds that role: two presses
        // never overlap.
        if (e->button != 0 || p.primaryTouch_ >= 0) return EM_FALSE;
        p.mouseHeld_ = true;
        p.PointerDown(static_cast<float>(e->clientX), static_cast<float>(e->clientY));
        return EM_TRUE;
    }
    static EM_BOOL MouseMove(int, const EmscriptenMouseEvent* e, void* user) {
        WebPlatform& p = Of(user);
        // Moves are fed with no button held too, so the engine also follows a hovering mouse.
        if (p.primaryTouch_ < 0)
            p.PointerMove(static_cast<float>(e->clientX), static_cast<float>(e->clientY));
        return EM_FALSE;
    }
    static EM_BOOL MouseUp(int, const EmscriptenMouseEvent* e, void* user) {
        WebPlatform& p = Of(user);
        p.UnlockAudio();
        // mouseHeld_ pairs each release with a press that was fed. A button pressed elsewhere on
        // the page and let go over the canvas gives no pointer-up.
        if (e->button != 0 || !p.mouseHeld_) return EM_FALSE;
        p.mouseHeld_ = false;
        p.PointerUp(static_cast<float>(e->clientX), static_cast<float>(e->clientY));
        return EM_FALSE;
    }
    // Touch: the first finger down is the pointer until it lifts; other fingers are ignored.
    static EM_BOOL Touch(int type, const EmscriptenTouchEvent* e, void* user) {
        WebPlatform& p = Of(user);
        if (type == EMSCRIPTEN_EVENT_TOUCHEND) { // touchend counts as a gesture, touchstart not
            p.UnlockAudio();
            p.FirstTap();
        }
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            // The list also holds fingers that did not cause this event; only the changed ones
            // matter here.
            if (!t.isChanged) continue;
            float x = static_cast<float>(t.clientX), y = static_cast<float>(t.clientY);
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART && p.primaryTouch_ < 0 && !p.mouseHeld_) {
                // The identifier ties later events to this finger. With finger 5 down, a second
                // finger 7 matches neither branch. When 5 lifts, 7 does not take over, since it
                // sends no new touchstart: a fresh press is needed.
                p.primaryTouch_ = t.identifier;
                p.PointerDown(x, y);
            } else if (t.identifier == p.primaryTouch_) {
                if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                    p.PointerMove(x, y);
                } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                    // A cancelled touch ends like a lifted one; otherwise the pointer would stay
                    // down and block both mouse and later touches.
                    p.primaryTouch_ = -1;
                    p.PointerUp(x, y);
                }
            }
        }
        return EM_TRUE; // no emulated mouse events, no scrolling or zooming of the page
    }
    static EM_BOOL KeyDown(int, const EmscriptenKeyboardEvent* e, void* user) {
        // Runs before the key lookup, so keys the game does not use also unlock sound.
        Of(user).UnlockAudio();
        Key key;
        if (!KeyOf(e->code, key)) return EM_FALSE;
        // Auto-repeat is not fed, so a held key goes down once, yet the event is still consumed to
        // keep the browser from acting on it.
        if (!e->repeat) Input::FeedKeyDown(key);
        return EM_TRUE;
    }
    static EM_BOOL KeyUp(int, const EmscriptenKeyboardEvent* e, void*) {
        Key key;
        if (!KeyOf(e->code, key)) return EM_FALSE;
        Input::FeedKeyUp(key);
        return EM_TRUE;
    }
    static EM_BOOL Visibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
        Of(user).SetVisible(!e->hidden);
        return EM_FALSE;
    }
    static EM_BOOL Focus(int type, const EmscriptenFocusEvent*, void* user) {
        // One handler serves both focus and blur; the event type tells them apart.
        Of(user).SetWindowFocus(type == EMSCRIPTEN_EVENT_FOCUS);
        return EM_FALSE;
    }
    static EM_BOOL AnimationFrame(double timeMs, void* user) {
        return Of(user).Frame(timeMs) ? EM_TRUE : EM_FALSE;
    }
};

WebPlatform::~WebPlatform() {
    Close();
}

// The order matters: the log sink comes first so that failures reach the console, and context_ is
// set only once the context is current. The canvas is sized before any event can need its
// dimensions for a conversion.
bool WebPlatform::Open(const WebPlatformOptions& options, std::string* error) {
    canvas_ = options.canvas;
    double pageCap = ZcPixelRatioCap();
    // A positive cap from the page wins even when it is larger: a page value of 3 replaces an
    // option of 2.
    maxPixelRatio_ = pageCap > 0 ? pageCap : options.maxPixelRatio;
    Log::SetSink([](LogLevel level, std::string_view line) {
        ZcConsole(LevelNumber(level), line.data(), static_cast<int>(line.size()));
    });
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1; // WebGL 1: the GLES2 renderer as it stands
    attributes.minorVersion = 0;
    // Without alpha the canvas is opaque, so alpha values left by drawing never let the page show
    // through.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_TRUE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas_.c_str(), &attributes);
    // Zero and negative handles are failures; the negative ones are emscripten error codes.
    if (context <= 0) return Fail(error, "this browser gives no WebGL 1 context on " + canvas_);
    if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        emscripten_webgl_destroy_context(context);
        return Fail(error, "cannot make the WebGL context current");
    }
    context_ = static_cast<int>(context);
    UpdateCanvasSize();
    EmscriptenVisibilityChangeEvent visibility;
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS)
        visible_ = !visibility.hidden;
    // Set directly, without ReportFocus: a page opened in a background tab starts unfocused, and
    // the first report comes with the first change.
    focused_ = visible_ && windowFocused_;
    RegisterEvents();
    // Only -1 means there is no package. One that has already arrived (2) is announced as well,
    // and FollowLatePackage delivers it from the frame loop.
    if (ZcLatePackage() >= 0) LateAssets::Expect();
    return true;
}

void WebPlatform::RegisterEvents() {
    const char* canvas = canvas_.c_str();
    // Presses start on the canvas; moves and releases are followed over the whole page.
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, Events::MouseDown);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, Events::MouseMove);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, Events::MouseUp);
    // Touches need no document-wide listeners: the browser keeps sending a finger's events to the
    // element it first touched, even after it slides off.
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, Events::Touch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, Events::Touch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, Events::Touch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, Events::Touch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, Events::KeyDown);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, Events::KeyUp);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, Events::Visibility);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, Events::Focus);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, Events::Focus);
}

// The callback is moved into a member because it is used long after this returns. The platform
// must outlive the loop too, since the browser holds its address. Resetting lastFrameMs_ gives the
// first frame 0 seconds.
void WebPlatform::Run(FrameFunction frame) {
    frame_ = std::move(frame);
    lastFrameMs_ = -1;
    emscripten_request_animation_frame_loop(Events::AnimationFrame, this);
}

bool WebPlatform::Frame(double timeMs) {
    // After Close both are empty, so the next animation frame returns false and the loop ends.
    if (!context_ || !frame_) return false;
    // Milliseconds to seconds: stamps 1000 and 1016 give 0.016.
    float seconds = lastFrameMs_ < 0 ? 0.0f : static_cast<float>((timeMs - lastFrameMs_) / 1000.0);
    lastFrameMs_ = timeMs;
    // Size and late assets are brought up to date before the game's frame, which then sees current
    // values for both.
    UpdateCanvasSize(); // follows page resizes, rotation and zoom (device pixel ratio)
    FollowLatePackage();
    // Negative steps become 0, but long ones pass unchanged: browsers pause animation frames in a
    // hidden tab, so the first frame after it can cover the whole absence.
    return frame_(std::max(seconds, 0.0f));
}

void WebPlatform::Close() {
    // Makes a second Close harmless, such as the destructor's after an explicit one.
    if (!context_) return;
    // Removes every listener registered through the html5 API, not just this object's. Their user
    // pointer is this platform, so none may remain once it is destroyed.
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
    context_ = 0;
    frame_ = nullptr;
    Log::SetSink(nullptr);
}

void WebPlatform::UpdateCanvasSize() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
    // A 400 by 800 CSS box on a device of ratio 3, capped at 2, gets an 800 by 1600 buffer. Adding
    // 0.5 rounds to the nearest pixel.
    double ratio = std::min(emscripten_get_device_pixel_ratio(), maxPixelRatio_);
    int w = static_cast<int>(cssWidth * ratio + 0.5), h = static_cast<int>(cssHeight * ratio + 0.5);
    // A hidden or collapsed canvas reports nothing: keep the last real size (no zero scales).
    if (w <= 0 || h <= 0 || (w == drawableWidth_ && h == drawableHeight_)) return;
    // Setting a canvas's size clears its contents, so this is reached only when the size really
    // changed.
    emscripten_set_canvas_element_size(canvas_.c_str(), w, h);
    drawableWidth_ = w;
    drawableHeight_ = h;
    Screen::SetSize(w, h);
}

PageRect WebPlatform::CanvasRect() const {
    // Asked of the browser on each call, so scrolling and layout changes are followed.
    float r[4] = {0, 0, 0, 0};
    ZcElementRect(canvas_.c_str(), r);
    return {r[0], r[1], r[2], r[3]};
}

glm::vec2 WebPlatform::ClientToScreen(float clientX, float clientY) const {
    // The y axis flips. With the canvas at (10, 20), 400 by 800 CSS pixels and an 800 by 1600
    // buffer, client (110, 220) becomes (200, 1200). The minimum of 1 avoids dividing by zero for
    // a collapsed canvas.
    PageRect rect = CanvasRect();
    float sx = drawableWidth_ / std::max(rect.width, 1.0f),
          sy = drawableHeight_ / std::max(rect.height, 1.0f);
    return {(clientX - rect.x) * sx, drawableHeight_ - (clientY - rect.y) * sy};
}

glm::vec2 WebPlatform::ScreenToPage(glm::vec2 screen) const {
    // The inverse of ClientToScreen: in the same example (200, 1200) goes back to (110, 220).
    PageRect rect = CanvasRect();
    float sx = rect.width / std::max(drawableWidth_, 1), sy = rect.height / std::max(drawableHeight_, 1);
    return {rect.x + screen.x * sx, rect.y + (drawableHeight_ - screen.y) * sy};
}

void WebPlatform::PointerDown(float clientX, float clientY) {
    Input::FeedPointerDown(ClientToScreen(clientX, clientY));
}
void WebPlatform::PointerMove(float clientX, float clientY) {
    Input::FeedPointerMove(ClientToScreen(clientX, clientY));
}
void WebPlatform::PointerUp(float clientX, float clientY) {
    Input::FeedPointerUp(ClientToScreen(clientX, clientY));
}

void WebPlatform::SetVisible(bool visible) {
    visible_ = visible;
    UpdateFocus();
}

void WebPlatform::SetWindowFocus(bool focused) {
    windowFocused_ = focused;
    UpdateFocus();
}

// The game has focus while the page is shown and its window focused; it hears only the changes.
void WebPlatform::UpdateFocus() {
    bool focused = visible_ && windowFocused_;
    // Switching tabs can bring both a blur and a visibility change; the second leaves the result
    // as it was and is dropped here.
    if (focused == focused_) return;
    focused_ = focused;
    ReportFocus(focused);
}

void WebPlatform::FollowLatePackage() {
    if (LateAssets::Ready()) return;
    // The download fraction stays at or below 0.99 until the package is done, so progress never
    // looks complete early. With -1 neither branch runs.
    double state = ZcLatePackage();
    if (state >= 2)
        LateAssets::Arrive(); // before the frame: what waited for it runs now
    else if (state >= 0)
        LateAssets::SetProgress(static_cast<float>(state));
}

void WebPlatform::FirstTap() {
    if (tapped_) return;
    // Set before asking and kept even if the browser refuses, so the player is asked only once.
    tapped_ = true;
    ZcEnterFullscreen();
}

void WebPlatform::UnlockAudio() {
    if (audioRunning_) return;
    ZcResumeAudio();
    // Resuming is asynchronous, so the state may still read suspended here; the next gesture then
    // tries again. Once seen running, the flag stays set and later gestures cost nothing.
    audioRunning_ = ZcAudioState() == 1;
}

std::string WebPlatform::AudioState() {
    switch (ZcAudioState()) {
    case 1:
        return "running";
    case 2:
        return "suspended";
    case 3:
        return "closed";
    default:
        return "none";
    }
}

int WebPlatform::PlayingSounds() {
    return ZcPlayingSources();
}

} // namespace zc
