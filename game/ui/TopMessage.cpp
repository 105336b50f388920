// Top bar labels, the coin counter and stamina recovery.
#include "game/ui/TopMessage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/Tween.h"
#include "game/frame/UISystem.h"
#include "game/model/GameModel.h"
#include "game/tools/TextFormat.h"
#include "game/ui/OnClick.h"

namespace zc {

namespace {

// Keeps the top bar in step with the model and restores stamina over time. Init attaches the label
// listeners, then credits the time away; from then on Update counts towards the next point while
// stamina is below the cap. Both recovery paths write to the observable stamina value, so the
// label follows through its listener, and both share timer as the progress within the current
// interval. This helper turns label text into a number, giving 0 when it has no leading number or
// does not fit an int.
int ParseWhole(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

} // namespace

void TopMessage::Init() {
    GameModel& game = GetModel<GameModel>();
    ListenWithInitValue(game.StaminaBar, [this](int value) { UpdateStaminaBarView(value); });
    ListenWithInitValue(game.Coin, [this](int value) { UpdateGoldCoinView(value); });
    UISystem& ui = GetSystem<UISystem>();
    OnClick(addBtn_1, [&ui] { ui.PushMe("EnergyShop", 0); });
    OnClick(addBtn_2, [&ui] { ui.PushMe("Shop", 0); });
    // Comes after the listeners are attached, so points earned while away reach the label.
    RecoverFromOfflineTime();
}

void TopMessage::OnShow() {
    ShowInFront();
    // At the cap nothing counts down; the label's visibility is refreshed here only, when the bar shows.
    if (Text* countdown = StaminaBarText_time.Get())
        countdown->GetGameObject().SetActive(GetModel<GameModel>().StaminaBar < RecoveryCap);
}

void TopMessage::OnExit() {
    GetGameObject().SetActive(false);
}

void TopMessage::Update() {
    Observable<int>& stamina = GetModel<GameModel>().StaminaBar;
    // At the cap the timer stands still and keeps its value until stamina is spent.
    if (stamina >= RecoveryCap) return;
    timer += Time::DeltaTime();
    if (timer >= RecoverySeconds) {
        stamina = std::min(stamina.Value() + 1, RecoveryCap);
        timer = 0;
    }
    // Flooring the elapsed time makes the display start at 20:00; at 61.2 s it shows 1200 - 61 =
    // 1139, so 18:59. The reset above keeps the timer under 1200, so it never shows 00:00.
    const int remaining = static_cast<int>(RecoverySeconds) - static_cast<int>(std::floor(timer));
    if (Text* countdown = StaminaBarText_time.Get()) {
        countdown->SetText(TextFormat("{0:D2}:{1:D2}", {remaining / 60, remaining % 60}));
    }
}

void TopMessage::UpdateStaminaBarView(int value) {
    if (Text* label = StaminaBarText.Get()) label->SetText(std::to_string(value));
}

void TopMessage::UpdateGoldCoinView(int value) {
    Text* label = GoldCoinText.Get();
    if (!label) return;
    ComponentRef<Text> ref(label);
    // The tween runs over the fraction of the way, and the count is reckoned in double: a float
    // holds whole numbers exactly only up to 2^24, and the coins may reach the limit of int.
    const double start = ParseWhole(label->text);
    const double distance = double(value) - start;
    TweenFloat(0, 1, 0.5f, [ref, start, distance](float t) {
        if (Text* text = ref.Get()) text->SetText(std::to_string(static_cast<int64_t>(start + distance * t)));
    }).SetTarget(GetGameObject().Ref());
}

void TopMessage::RecoverFromOfflineTime() {
    GameModel& game = GetModel<GameModel>();
    if (game.StaminaBar >= RecoveryCap) return;
    // Read before stamina is written below, because a stamina change stores a new time.
    std::optional<int64_t> since = game.SecondsSinceStaminaChange();
    if (!since) {
        // An unreadable stored time counts as no time away; the next stamina change stores a good one.
        timer = 0;
        return;
    }
    const double away = static_cast<double>(*since);
    // Whole intervals become points and the rest goes into timer: 3000 s away gives 2 points and
    // leaves 600 s already waited.
    const int points = static_cast<int>(std::floor(away / RecoverySeconds));
    if (points >= 1) game.StaminaBar = std::min(game.StaminaBar.Value() + points, RecoveryCap);
    // The remainder keeps the sign of the time away: a stored time ahead of the clock (set back
    // since) makes the next point wait that much longer.
    timer = static_cast<float>(std::fmod(away, static_cast<double>(RecoverySeconds)));
}

} // namespace zc
