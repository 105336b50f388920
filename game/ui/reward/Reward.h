// The reward popup shown after every grant: redraws itself from GameModel.GetItem,
// plays the reward sound, and for battle rewards offers twice the amount again in
// coins after a rewarded video.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/BaseUI.h"
#include "game/frame/BasicButton.h"

namespace zc {

class Reward : public BaseUI {
public:
    ComponentRef<Image> item_Image;
    ComponentRef<zc::Text> item_CountText;
    ComponentRef<BasicButton> CloseBtn;
    ComponentRef<BasicButton> DoubleBtn;

    /// The icon's pulse: to this scale and back once.
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseSeconds = 0.05f;

    void Init() override;
    void OnShow() override;
    void OnPause() override {}
    void OnResume() override {}
    void OnExit() override;

    /// Draws a reward text. A broken one (fewer than two fields, no decimal amount) shows no amount.
    void UpdateItem(const std::string& value);
    /// Completion of the double button's video: twice the amount in coins, then closes.
    void Double(bool, const std::string&);
    /// The double button's video failed: the notice; the popup stays open.
    void Errors();

private:
    /// The icon's scale before any pulse, taken when the popup is built.
    glm::vec3 iconScale_{1};
};

} // namespace zc
