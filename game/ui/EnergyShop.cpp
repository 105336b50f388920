// Stamina shop offer and close button.
#include "game/ui/EnergyShop.h"

#include "game/ads/ADControlTamsel.h"
#include "game/frame/UISystem.h"
#include "game/model/GameModel.h"
#include "game/tools/TextFormat.h"
#include "game/ui/OnClick.h"

namespace zc {

// Wires the two buttons: the advertisement's first callback grants the stamina through
// AddStaminaBar, the second goes to Errors, and the close button pops the panel.
void EnergyShop::Init() {
    OnClick(IGA_StaminaBarBtn, [this] {
        ADControlTamsel::Instance().ShowRewardedVideo([this](bool, const std::string&) { AddStaminaBar(); },
                                                      [this] { Errors(); }, "EnergyShop");
    });
    OnClick(CloseBtn, [this] { GetSystem<UISystem>().PopMe(); });
}

void EnergyShop::AddStaminaBar() {
    // Held by reference, so the assignment below changes the model's own value.
    Observable<int>& stamina = GetModel<GameModel>().StaminaBar;
    stamina = SaturatingAdd(stamina, StaminaPerAd);
    ShowReward(TextFormat("icon_Energy#{0}", {StaminaPerAd}), 1);
}

} // namespace zc
