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
    /// Language text ids of the overlay's kind line.
    static constexpr int InterstitialText = 68, RewardedText = 69, RewardedInterstitialText = 70;

    /// Builds the overlay object "AdOverlay" in the current scene, its texts in the game's language
    /// (English while no game context runs). onClose runs once, when the close button is clicked,
    /// with whether the countdown had ended; the overlay is then destroyed.
    static AdOverlay& Show(int kindText, float seconds, std::function<void(bool)> onClose);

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
