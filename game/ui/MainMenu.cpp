// Main menu behaviour and the level entry of the start button.
#include "game/ui/MainMenu.h"

#include <string>

#include "engine/anim/SkeletonInstance.h"
#include "game/ads/ADControlTamsel.h"
#include "game/frame/UISystem.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/system/AudioSystem.h"
#include "game/ui/LangText.h"
#include "game/ui/LevelEntry.h"
#include "game/ui/OnClick.h"

namespace zc {

// Ties the home screen to the models: level index, today's sign-in and the defeat flag each have a
// listener that also runs once at binding, so the view is filled without a separate first draw.
// The hero index has no listener here; the picture follows it when UpdateMainView runs again, as
// on resume. The remaining buttons push panels, and the start button goes through LoadLevel, which
// checks the stamina before LevelEntry::Enter spends it.
void MainMenu::Init() {
    GameModel& game = GetModel<GameModel>();
    ListenWithInitValue(game.NowLevelIndex, [this](int value) { UpdateMainView(value); });
    ListenWithInitValue(game.HasSignedToday, [this](bool value) { UpdateBtnView(value); });
    ListenWithInitValue(GetModel<FightModel>().DefeatBol, [this](bool value) { UpdateDefeatTip(value); });

    UISystem& ui = GetSystem<UISystem>();
    // Capturing ui by reference is valid after Init returns, because it refers to the system
    // object itself and not to a local copy.
    OnClick(LuckySpinBtn, [&ui] { ui.PushMe("Raffle", 1); });
    OnClick(CheckinBtn, [&ui] { ui.PushMe("Checkin", 1); });
    OnClick(ShopBtn, [&ui] { ui.PushMe("Shop", 0); });
    OnClick(CharactersBtn, [this, &ui] {
        // Opening the roster counts as having followed the defeat tip: clearing the flag hides it
        // through the listener above.
        GetModel<FightModel>().DefeatBol = false;
        ui.PushMe("Characters", 0);
    });
    OnClick(SettingBtn, [&ui] { ui.PushMe("Setting", 1); });
    OnClick(StartGameBtn, [this] { LoadLevel(); });
    ADControlTamsel::LogLevel("MainMenu", "Enter", "");
}

void MainMenu::OnShow() {
    GetSystem<AudioSystem>().ChangeBGM("MainMenuMusic");
    ShowInFront();
}

void MainMenu::OnExit() {
    GetGameObject().SetActive(false);
}

void MainMenu::UpdateMainView(int) {
    GameModel& game = GetModel<GameModel>();
    if (Text* label = LevelNameText.Get()) label->SetText(LangText(41, {game.NowLevelIndex.Value() + 1}));
    GameObject* picture = Character.Get();
    if (auto* skeleton = picture ? picture->GetComponent<SkeletonInstance>() : nullptr) {
        // Stored indices start at 0 and animation names at 1, so hero 0 loops "player1" on track
        // 0.
        skeleton->State().SetAnimation(0, "player" + std::to_string(game.HeroIndex.Value() + 1), true);
    }
}

void MainMenu::UpdateBtnView(bool signedToday) {
    if (BasicButton* button = CheckinBtn.Get()) button->RedPoint(!signedToday);
}

void MainMenu::UpdateDefeatTip(bool defeated) {
    if (GameObject* tip = defeatTip.Get()) tip->SetActive(defeated);
}

void MainMenu::LoadLevel() {
    GameModel& game = GetModel<GameModel>();
    nowInt = game.NowLevelIndex;
    // LevelEntry::Enter subtracts the fee unchecked, so this test keeps the stamina from going
    // below 0: 5 is enough and leaves 0, while 4 leads to the shop.
    if (game.StaminaBar < LevelEntry::StaminaCost) {
        GetSystem<UISystem>().PopMe("MainMenu");
        GetSystem<UISystem>().PushMe("EnergyShop", 0);
        return;
    }
    ADControlTamsel::LogLevel("Level", "Enter", std::to_string(nowInt));
    LevelEntry::Enter();
}

} // namespace zc
