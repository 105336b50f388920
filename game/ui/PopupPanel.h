// The common shape of the meta pop-ups: open with the scale-in animation, close with the
// scale-out, nothing when covered; plus the helpers every shop-like panel shares.
#pragma once

#include <string>

#include "game/frame/BaseUI.h"

namespace zc {

class PopupPanel : public BaseUI {
public:
    void OnShow() override;
    void OnExit() override;
    void OnPause() override {}
    void OnResume() override {}

protected:
    /// The floating "Ad failed to load" notice.
    void Errors();
    /// Writes the reward text for the popup and pushes it on the given layer.
    void ShowReward(const std::string& rewardText, int layer);
};

} // namespace zc
