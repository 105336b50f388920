// The button of every panel: wraps the engine Button on the same object, gives each
// press a short scale pulse and the click sound, attaches click handlers, and shows
// or hides the notification dot. Panel items override the reactions they replace.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "game/frame/BaseController.h"

namespace zc {

class BasicButton : public BaseController, public IPointerHandler {
public:
    /// Scale of a pressed button and the time of each half of the pulse (unscaled seconds).
    static constexpr float PressedScale = 1.1f;
    static constexpr float PulseSeconds = 0.05f;

    /// The button on this object; set on the template or looked up (and kept) on first use.
    ComponentRef<Button> btn;

    /// The engine button, or null when the object has none.
    Button* GetButton();
    /// Adds a click handler; nothing without a button.
    void AddListener(std::function<void()> action);
    /// Removes every click handler; nothing without a button.
    void RemoveAllListener();

    // Reactions that derived items replace. BasicButton never calls the first three.
    virtual void Down() {}
    virtual void Up() {}
    virtual void PlayAnimator() {}
    /// The click sound "ButtonClick", played on press.
    virtual void PlayAudioEffect();
    /// Shows or hides the child "RedPoint" (the notification dot).
    virtual void RedPoint(bool show);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

private:
    /// The button exists and takes presses.
    bool Pressable();
    /// Tweens this object's scale to `scale` on all axes (over any pulse still running).
    void PulseTo(float scale);
};

} // namespace zc
