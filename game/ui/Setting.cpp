// Settings switches and the language keys.
#include "game/ui/Setting.h"

#include "engine/core/Input.h"
#include "engine/scene/Scene.h"
#include "game/frame/UISystem.h"
#include "game/model/ConfigModel.h"
#include "game/system/AudioSystem.h"
#include "game/ui/OnClick.h"
#include "game/ui/VolumeToggles.h"

namespace zc {

// Connects the two switches to the audio volumes once, then brings them in line with the current
// volumes on each opening. Update polls the language keys, and a switch stores the new index
// before discarding the hidden panels.
void Setting::Init() {
    VolumeToggles::Bind(BgmTog.Get(), SeTog.Get(), GetSystem<AudioSystem>());
    OnClick(CloseBtn, [this] { GetSystem<UISystem>().PopMe(); });
}

void Setting::OnShow() {
    VolumeToggles::Show(BgmTog.Get(), SeTog.Get(), GetSystem<AudioSystem>());
    PopupPanel::OnShow();
}

void Setting::Update() {
    // If both keys go down in one frame, English wins because it is handled second.
    if (Input::GetKeyDown(Key::Q)) SwitchLanguage(ConfigModel::Chinese);
    if (Input::GetKeyDown(Key::E)) SwitchLanguage(ConfigModel::English);
}

void Setting::SwitchLanguage(int language) {
    GetModel<ConfigModel>().LangIndex = language;
    for (GameObject* hidden : GetSystem<UISystem>().PopAllHideUI())
        Destroy(hidden);
}

} // namespace zc
