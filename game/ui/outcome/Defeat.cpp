// The defeat panel and the reward needle it shares with the win panel.
#include "game/ui/outcome/Defeat.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/ADControlTamsel.h"
#include "game/battle/RoundHalfEven.h"
#include "game/battle/feedback/Feedback.h"
#include "game/frame/UISystem.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/system/AudioSystem.h"
#include "game/tools/TextFormat.h"
#include "game/ui/reward/PanelAds.h"

namespace zc {

// Runs the reward needle and pays the coins. Show computes the base amount and starts the needle
// coroutine, which only moves the needle and repaints the label. Either button stops it; payment
// then reaches Grant through Errors for the plain amount, or through SpinWheel and DoSpinWheel for
// a multiplied one. The multiplier paid comes from a random draw, not from where the needle
// stopped. All these paths share granted_, which Show clears and Grant sets, so one showing pays
// at most once.
void Defeat::Init() {
    if (BasicButton* start = StartBtn.Get()) {
        start->AddListener([this] {
            if (granted_) return;
            StopNeedle();
            ShowRewardedFor(*this, &Defeat::SpinWheel, &Defeat::Errors, Advertiser());
        });
    }
    if (BasicButton* close = CloseBtn.Get()) {
        close->AddListener([this] {
            if (granted_) return;
            StopNeedle();
            Errors();
        });
    }
}

void Defeat::OnShow() {
    Show();
    GetModel<FightModel>().DefeatBol = true;
    GetSystem<AudioSystem>().OnPlayOnceSoundEffect("Defeat");
}

void Defeat::Show() {
    granted_ = false;
    int base = GetModel<GameModel>().NowLevelIndex.Value() * 100 + 100;
    // With level index 2 and half the progress, base is 300 and coin becomes 150.
    coin = RoundHalfEven(float(base) * GetModel<FightModel>().StreamProgressForLevel.Value());
    ShowAmount(coin);
    if (GameObject* needle = pointer.Get()) needle->GetTransform().SetLocalEulerAngles(glm::vec3(0));
    ShowInFront();
    TurnOn_Animation();
    zpSelfRotate = StartCoroutine(ZPSelfRotate());
    StartCoroutine(TheNextAfterDelay());
}

void Defeat::OnExit() {
    TurnOff_Animation();
    ADControlTamsel::LogLevel(Advertiser(), "Level",
                              std::to_string(GetModel<GameModel>().NowLevelIndex.Value()));
}

float Defeat::NormalizeAngle(float angle) {
    // An angle read back as 350 becomes -10, which the signed comparisons of the needle code rely
    // on.
    while (angle > 180)
        angle -= 360;
    while (angle < -180)
        angle += 360;
    return angle;
}

int Defeat::NeedleZone(float z) {
    // The bounds are strict, so exactly 20 yields -1 and the label keeps its previous amount.
    if (z > 20 && z < 90) return 0;
    if (z > -30 && z < 20) return 1;
    if (z > -60 && z < -30) return 2;
    if (z > -90 && z < -60) return 3;
    return -1;
}

Coroutine Defeat::ZPSelfRotate() {
    while (true) {
        GameObject* needle = pointer.Get();
        if (!needle) co_return;
        float z = NormalizeAngle(needle->GetTransform().LocalEulerAngles().z);
        float speed;
        if (isSpinning) {
            speed = -NeedleSpeed;
            // Speed was already chosen, so the flip acts from the next frame and the needle
            // overshoots the limit slightly.
            if (z < -90) isSpinning = false;
        } else {
            speed = NeedleSpeed;
            if (z > 90) isSpinning = true;
        }
        z += Time::DeltaTime() * speed;
        int zone = NeedleZone(z);
        if (zone >= 0 && zone < int(rewards.size())) ShowAmount(RoundHalfEven(rewards[zone] * coin));
        needle->GetTransform().SetLocalEulerAngles(glm::vec3(0, 0, z));
        co_await Wait::NextFrame();
    }
}

Coroutine Defeat::TheNextAfterDelay() {
    co_await Wait::Seconds(InterstitialDelay);
    TheNextToShow();
}

void Defeat::TheNextToShow() {
    ADControlTamsel::theNext();
}

void Defeat::StopNeedle() {
    if (zpSelfRotate) StopCoroutine(zpSelfRotate);
    // Clearing the id lets a later tap, such as close while a video is pending, skip the stop
    // call.
    zpSelfRotate = {};
}

void Defeat::SpinWheel(bool, const std::string&) {
    targetSector = Random::Range(0, SectorCount);
    Log::Info("targetSector %d", targetSector);
    DoSpinWheel();
}

void Defeat::DoSpinWheel() {
    if (targetSector < 0 || targetSector >= int(rewards.size())) return;
    Grant(coin * rewards[targetSector]);
}

void Defeat::Errors() {
    Grant(coin);
}

void Defeat::Grant(float amount) {
    if (granted_) return;
    // Set before the panel is popped, so a late completion finds the payment already made.
    granted_ = true;
    if (zc::Text* label = CountText.Get()) {
        if (auto* rect = label->GetGameObject().GetComponent<RectTransform>()) feedback::CoinsPaid(*rect);
    }
    GetSystem<UISystem>().PopMe();
    int granted = int(RoundHalfEven(amount));
    GameModel& game = GetModel<GameModel>();
    game.Coin = SaturatingAdd(game.Coin, granted);
    // Written before the push, since the popup draws from this text; 150 coins at 1.5 give
    // "icon_Coins#225#1".
    game.GetItem = TextFormat("icon_Coins#{0}#1", {granted});
    GetSystem<UISystem>().PushMe("Reward", 0);
}

void Defeat::ShowAmount(float amount) {
    if (zc::Text* label = CountText.Get()) label->SetText(TextFormat("+{0}", {int(amount)}));
}

} // namespace zc
