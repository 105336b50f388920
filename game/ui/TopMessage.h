// The top bar: stamina and coins with their "+" buttons, and stamina recovery (one point per
// 1200 s below 30, in the run and for the time since stamina last changed).
#pragma once

#include "engine/ui/Text.h"
#include "game/frame/BaseUI.h"
#include "game/frame/BasicButton.h"

namespace zc {

class TopMessage : public BaseUI {
public:
    static constexpr float RecoverySeconds = 1200;
    static constexpr int RecoveryCap = 30;

    ComponentRef<Text> StaminaBarText;
    /// Its template text is the whole number the first coin count starts from.
    ComponentRef<Text> GoldCoinText;
    ComponentRef<Text> StaminaBarText_time;
    ComponentRef<BasicButton> addBtn_1;
    ComponentRef<BasicButton> addBtn_2;
    /// Seconds waited towards the next point.
    float timer = 0;

    void Init() override;
    void OnShow() override;
    void OnPause() override {}
    void OnResume() override {}
    void OnExit() override;
    void Update() override;

    void UpdateStaminaBarView(int value);
    /// Counts the coin label from the number it shows to value over 0.5 s.
    void UpdateGoldCoinView(int value);
    /// Adds the points earned while the game was closed; the rest of an interval carries over.
    void RecoverFromOfflineTime();
};

} // namespace zc
