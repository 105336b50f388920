// Pop-up open and close, the ad-failure notice and the reward hand-over.
#include "game/ui/PopupPanel.h"

#include "game/frame/UISystem.h"
#include "game/model/GameModel.h"
#include "game/system/ObjectPool.h"

namespace zc {

void PopupPanel::OnShow() {
    ShowInFront();
    TurnOn_Animation();
}

void PopupPanel::OnExit() {
    TurnOff_Animation();
}

void PopupPanel::Errors() {
    GetSystem<ObjectPool>().GetADText();
}

void PopupPanel::ShowReward(const std::string& rewardText, int layer) {
    GetModel<GameModel>().GetItem = rewardText;
    GetSystem<UISystem>().PushMe("Reward", layer);
}

} // namespace zc
