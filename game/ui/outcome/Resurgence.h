// The revive offer: stops the battle and offers full health behind a five-second
// shield for a rewarded video; the decline button appears after three real seconds.
#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "game/frame/BaseUI.h"
#include "game/frame/BasicButton.h"

namespace zc {

class Resurgence : public BaseUI {
public:
    ComponentRef<BasicButton> Closebtn;
    ComponentRef<BasicButton> ResurgenceBtn;
    /// The revive button's label.
    ComponentRef<zc::Text> CountText;
    /// While true the countdown does not advance.
    bool stopIE = false;

    /// Real seconds of the countdown, and the remainder below which Closebtn shows.
    static constexpr float CountSeconds = 10;
    static constexpr float CloseShownBelow = 7;
    /// Battle seconds of the shield after a revive.
    static constexpr float ShieldSeconds = 5;

    void Init() override;
    void OnShow() override;
    void OnPause() override {}
    void OnResume() override {}
    void OnExit() override;

    /// Completion of the advertisement: full health, the shield, one revive fewer.
    void Resurgences(bool, const std::string&);
    /// No advertisement ready: the decline button shows at once.
    void Errors();
    /// Ends the battle with the defeat panel over the main menu.
    void Decline();

private:
    Coroutine CountDown();
    void ShowClose(bool shown);
    /// True once this showing revived or declined: the other answer (a late video
    /// completion, a second tap) is ignored until the offer shows again.
    bool answered_ = false;
    bool Answer();
};

} // namespace zc
