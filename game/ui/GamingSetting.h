// The panel over a running battle: the settings button that pauses it and opens the settings
// box (music and sound switches, restart, quit), and the box's close button.
#pragma once

#include "engine/ui/Toggle.h"
#include "game/frame/BaseUI.h"
#include "game/frame/BasicButton.h"

namespace zc {

class GamingSetting : public BaseUI {
public:
    ComponentRef<BasicButton> OpenBtn;
    ComponentRef<BasicButton> CloseBtn;
    ComponentRef<BasicButton> Quit;
    ComponentRef<BasicButton> Restart;
    /// Covers the battle while the box is open.
    GameObjectRef Mask;
    ComponentRef<Toggle> BgmTog;
    ComponentRef<Toggle> SeTog;

    void Init() override;
    void OnShow() override;
    void OnPause() override {}
    void OnResume() override {}
    void OnExit() override;

    /// Stops battle time and opens the box.
    void OpenSetting();
    /// Shrinks the box; battle time runs again when it has closed.
    void CloseSetting();
    /// Ends the battle and returns to the main menu (no stamina back).
    void QuitLevelGame();
    /// Builds the level again for the stamina fee, or returns to the menu and the stamina shop.
    void RestartLevelGame();

private:
    void SetBoxShown(bool shown);
};

} // namespace zc
