// The stamina shop: 25 stamina for a rewarded advertisement.
#pragma once

#include "game/frame/BasicButton.h"
#include "game/ui/PopupPanel.h"

namespace zc {

class EnergyShop : public PopupPanel {
public:
    static constexpr int StaminaPerAd = 25;

    ComponentRef<BasicButton> IGA_StaminaBarBtn;
    ComponentRef<BasicButton> CloseBtn;

    void Init() override;
    /// The advertisement's grant.
    void AddStaminaBar();
};

} // namespace zc
