// The developer panel's layout and its buttons' edits of stored progress.
#include "game/frame/DeveloperModelScript.h"

#include "engine/core/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DebugUI.h"
#include "game/model/GameModel.h"

namespace zc {
namespace {

// Each OnGUI pass lays out the buttons and handles their clicks in the same calls, so an edit runs
// right where its button is drawn. Some edits write stored preferences, the level unlock goes
// through GameModel, and the click damage switch flips this static flag, which other code reads
// through bodyClick().
bool& BodyClick() {
    static bool value = false;
    return value;
}

constexpr float Width = 200;
constexpr float ButtonHeight = 50;

} // namespace

bool DeveloperModelScript::bodyClick() {
    return BodyClick();
}

void DeveloperModelScript::Start() {
    developerModelState_ = true;
    // The flag outlives the component, so a new start clears what an earlier panel left on.
    BodyClick() = false;
}

void DeveloperModelScript::Update() {
    if (Input::GetKeyDown(Key::BackQuote)) developerModelState_ = !developerModelState_;
}

void DeveloperModelScript::OnGUI() {
    // While hidden, the buttons are not even submitted, so they take no clicks.
    if (!developerModelState_) return;
    IPrefs& prefs = Prefs::Current();
    DebugUI::BeginArea(0, 0, Width, Canvas::Size().y);
    DebugUI::BeginVertical();
    DebugUI::Space(200);
    if (DebugUI::Button("清空签到", Width, ButtonHeight)) {
        prefs.SetString("LastSignDay", "");
        prefs.SetInt("ConsecutiveDays", 0);
    }
    if (DebugUI::Button("重置背包", Width, ButtonHeight)) prefs.SetString("WeaponLevel", "");
    if (DebugUI::Button("体力9999", Width, ButtonHeight)) prefs.SetInt("StaminaBar", 9999);
    if (DebugUI::Button("金币9999", Width, ButtonHeight)) prefs.SetInt("Coin", 9999999);
    if (DebugUI::Button("解锁所有关卡", Width, ButtonHeight)) GetModel<GameModel>().PassLevel = 9;
    if (DebugUI::Button("点击伤害", Width, ButtonHeight)) BodyClick() = !BodyClick();
    DebugUI::EndVertical();
    DebugUI::EndArea();
}

} // namespace zc
