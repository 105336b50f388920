// In-battle settings: pause box, volume switches, restart and quit.
#include "game/ui/GamingSetting.h"

#include "engine/core/Time.h"
#include "engine/scene/Tween.h"
#include "game/ads/ADControlTamsel.h"
#include "game/frame/UISystem.h"
#include "game/model/GameModel.h"
#include "game/system/AudioSystem.h"
#include "game/system/ObjectPool.h"
#include "game/ui/LevelEntry.h"
#include "game/ui/OnClick.h"
#include "game/ui/VolumeToggles.h"

namespace zc {

// Pauses a running battle behind a settings box and offers the ways out of it. Opening sets the
// time scale to 0, and closing sets it back to 1 only after the box has shrunk. Quit and restart
// do not pass through CloseSetting, so OnExit restores the time scale and hides the box itself.
void GamingSetting::Init() {
    VolumeToggles::Bind(BgmTog.Get(), SeTog.Get(), GetSystem<AudioSystem>());
    OnClick(OpenBtn, [this] {
        ADControlTamsel::theNext();
        OpenSetting();
    });
    OnClick(CloseBtn, [this] { CloseSetting(); });
    OnClick(Quit, [this] { QuitLevelGame(); });
    OnClick(Restart, [this] { RestartLevelGame(); });
}

void GamingSetting::OnShow() {
    VolumeToggles::Show(BgmTog.Get(), SeTog.Get(), GetSystem<AudioSystem>());
    ShowInFront();
}

void GamingSetting::OnExit() {
    Time::SetTimeScale(1);
    SetBoxShown(false);
    GetSystem<ObjectPool>().HideAllCreate();
    Tweens().KillAll();
    GetGameObject().SetActive(false);
}

void GamingSetting::OpenSetting() {
    Time::SetTimeScale(0);
    SetBoxShown(true);
    TurnOn_Animation();
}

void GamingSetting::CloseSetting() {
    GameObject* box = DoAniOBj.Get();
    if (!box) return;
    // The shrink has to play while the time scale is still 0, hence SetUpdate(true); the battle
    // resumes in the completion callback.
    TweenScale(box->GetTransform(), glm::vec3(0), 0.1f).SetUpdate(true).OnComplete([this] {
        SetBoxShown(false);
        Time::SetTimeScale(1);
    });
}

void GamingSetting::QuitLevelGame() {
    LevelEntry::DestroyLevel();
    UISystem& ui = GetSystem<UISystem>();
    // Everything is closed before the menu panels are pushed, since PopAll afterwards would close
    // those too.
    ui.PopAll();
    ui.PushMe("TopMessage", 1);
    ui.PushMe("MainMenu", 0);
}

void GamingSetting::RestartLevelGame() {
    // With 4 stamina the player lands in the menu with the shop open; with 5 the level is rebuilt.
    if (GetModel<GameModel>().StaminaBar < LevelEntry::StaminaCost) {
        QuitLevelGame();
        GetSystem<UISystem>().PushMe("EnergyShop", 0);
        return;
    }
    // The old level goes first, because Enter overwrites the reference through which DestroyLevel
    // finds it.
    LevelEntry::DestroyLevel();
    LevelEntry::Enter();
    ADControlTamsel::theNext();
}

void GamingSetting::SetBoxShown(bool shown) {
    if (GameObject* box = DoAniOBj.Get()) box->SetActive(shown);
    if (GameObject* mask = Mask.Get()) mask->SetActive(shown);
}

} // namespace zc
