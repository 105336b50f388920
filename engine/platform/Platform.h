// The contract every platform back-end keeps (the desktop's SDL window, the browser's canvas): a
// drawable surface, a frame loop fed with real seconds, and focus reported to whoever the app
// names. Opening takes each back-end's own options, so it stays on the back-end's class.
#pragma once

#include <functional>
#include <utility>

namespace zc {

class Platform {
public:
    /// Called with one frame's real seconds; false ends the loop.
    using FrameFunction = std::function<bool(float seconds)>;
    /// Called when the game gains (true) or loses (false) the player's attention.
    using FocusHandler = std::function<void(bool focused)>;

    virtual ~Platform() = default;

    /// Calls frame on every frame until it returns false or quitting is asked for. The desktop returns
    /// when the loop ends; the browser returns at once and keeps calling from its animation frames.
    virtual void Run(FrameFunction frame) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    /// Drawable size in pixels (larger than the window on high-DPI screens).
    virtual int DrawableWidth() const = 0;
    virtual int DrawableHeight() const = 0;

    /// Names who hears focus changes (the app passes them on to its scene); none: nobody.
    void OnFocus(FocusHandler handler) { focusHandler_ = std::move(handler); }

protected:
    void ReportFocus(bool focused) const {
        if (focusHandler_) focusHandler_(focused);
    }

private:
    FocusHandler focusHandler_;
};

} // namespace zc
