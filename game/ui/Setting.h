// The settings panel: music and sound switches, and the language buttons (and the Q / E keys)
// that switch the language, keep the choice for the next start, and discard every hidden panel
// so it is built again in the new language.
#pragma once

#include "engine/ui/Toggle.h"
#include "game/frame/BasicButton.h"
#include "game/ui/PopupPanel.h"

namespace zc {

class Setting : public PopupPanel {
public:
    ComponentRef<Toggle> BgmTog;
    ComponentRef<Toggle> SeTog;
    ComponentRef<BasicButton> CloseBtn;
    /// The language buttons; the one of the current language is shown chosen (not interactable).
    ComponentRef<BasicButton> ChineseBtn, EnglishBtn;

    void Init() override;
    void OnShow() override;
    void Update() override;

    /// Sets the language (1 Chinese, 2 English) for this launch and destroys the panels not on
    /// the stack.
    void SwitchLanguage(int language);

private:
    void ShowLanguage();
};

} // namespace zc
