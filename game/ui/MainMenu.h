// The home screen: the next level's label, the hero in use, the doors to the meta panels and
// the start button that enters a level against the stamina fee.
#pragma once

#include "engine/ui/Text.h"
#include "game/frame/BaseUI.h"
#include "game/frame/BasicButton.h"

namespace zc {

class MainMenu : public BaseUI {
public:
    ComponentRef<Text> LevelNameText;
    ComponentRef<BasicButton> StartGameBtn;
    ComponentRef<BasicButton> ShopBtn;
    ComponentRef<BasicButton> CharactersBtn;
    ComponentRef<BasicButton> LuckySpinBtn;
    ComponentRef<BasicButton> CheckinBtn;
    ComponentRef<BasicButton> SettingBtn;
    /// Shown while the last battle ended in defeat.
    GameObjectRef defeatTip;
    /// The object carrying the skeletal picture of the hero in use.
    GameObjectRef Character;
    /// The level index taken when the start button was last pressed.
    int nowInt = 0;

    void Init() override;
    void OnShow() override;
    void OnPause() override {}
    void OnResume() override { UpdateMainView(0); }
    void OnExit() override;

    /// Level label and hero picture from the model (the value itself is not used).
    void UpdateMainView(int value);
    /// The check-in button's red point while today is not signed.
    void UpdateBtnView(bool signedToday);
    void UpdateDefeatTip(bool defeated);
    /// The start button.
    void LoadLevel();
};

} // namespace zc
