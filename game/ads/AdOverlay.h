// The simulated advertisement: a full-screen overlay on its own canvas above the
// game's two, with a countdown of real time and a close button "CloseBtn".
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace zc {

class Text;

class AdOverlay : public Component {
public:
    /// Builds the overlay object "AdOverlay" in the current scene. onClose runs once, when the
    /// close button is clicked, with whether the countdown had ended; the overlay is then destroyed.
    static AdOverlay& Show(const std::string& kindLabel, float seconds, std::function<void(bool)> onClose);

    /// Seconds of real time left on the countdown (0 when ended).
    float Remaining() const { return remaining_; }
    /// Closes as the close button does.
    void Close();
    /// Forgets the close callback (its owner is going away).
    void Detach() { onClose_ = nullptr; }

    void Update() override;

private:
    void ShowCountdown();

    float remaining_ = 0;
    std::function<void(bool)> onClose_;
    ComponentRef<Text> countdown_;
    bool closed_ = false;
};

} // namespace zc
