// Settings switches and the language keys.
#include "game/ui/Setting.h"

#include "engine/core/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/frame/UISystem.h"
#include "game/model/ConfigModel.h"
#include "game/system/AudioSystem.h"
#include "game/ui/OnClick.h"
#include "game/ui/VolumeToggles.h"

namespace zc {

// Connects the settings controls to the audio system and the language model. Init ties the
// switches and buttons once, while OnShow reads the current volumes and language back into them
// before the opening animation starts. The buttons and the Q and E keys share SwitchLanguage, so
// both routes update the model, the buttons and the hidden panels alike.
void Setting::Init() {
    VolumeToggles::Bind(BgmTog.Get(), SeTog.Get(), GetSystem<AudioSystem>());
    OnClick(CloseBtn, [this] { GetSystem<UISystem>().PopMe(); });
    OnClick(ChineseBtn, [this] { SwitchLanguage(ConfigModel::Chinese); });
    OnClick(EnglishBtn, [this] { SwitchLanguage(ConfigModel::English); });
}

void Setting::OnShow() {
    VolumeToggles::Show(BgmTog.Get(), SeTog.Get(), GetSystem<AudioSystem>());
    ShowLanguage();
    PopupPanel::OnShow();
}

void Setting::Update() {
    if (Input::GetKeyDown(Key::Q)) SwitchLanguage(ConfigModel::Chinese);
    if (Input::GetKeyDown(Key::E)) SwitchLanguage(ConfigModel::English);
}

void Setting::SwitchLanguage(int language) {
    GetModel<ConfigModel>().LangIndex = language; // lasts until the launch ends: nothing stores it
    ShowLanguage();
    // PopAllHideUI hands over the hidden panels and this loop destroys them; a panel still on show
    // keeps the texts it already has.
    for (GameObject* hidden : GetSystem<UISystem>().PopAllHideUI())
        Destroy(hidden);
}

void Setting::ShowLanguage() {
    int language = GetModel<ConfigModel>().LangIndex.Value();
    for (auto [button, own] : {std::pair{ChineseBtn.Get(), ConfigModel::Chinese},
                               std::pair{EnglishBtn.Get(), ConfigModel::English}}) {
        // Only the button of the current language is disabled. With any other index both stay
        // clickable.
        if (Button* b = button ? button->GetButton() : nullptr) b->interactable = language != own;
    }
}

} // namespace zc
