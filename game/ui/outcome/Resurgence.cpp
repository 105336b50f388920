// The revive offer.
#include "game/ui/outcome/Resurgence.h"

#include "engine/core/Time.h"
#include "game/ads/ADControlTamsel.h"
#include "game/frame/UISystem.h"
#include "game/model/FightModel.h"
#include "game/system/PlayerSystem.h"
#include "game/tools/TextFormat.h"
#include "game/ui/outcome/BattleEnd.h"
#include "game/ui/reward/PanelAds.h"

namespace zc {

// Freezes the battle by setting the time scale to 0 and waits for one answer to the revive offer.
// A finished video and the decline button both pass through Answer, which lets only the first of
// them through until OnShow clears the flag. A revive closes the panel, refills the hero and
// spends one revive; declining ends the battle instead. OnExit sets the time scale back to 1.
void Resurgence::Init() {
    if (BasicButton* close = Closebtn.Get()) close->AddListener([this] { Decline(); });
    if (BasicButton* revive = ResurgenceBtn.Get()) {
        revive->AddListener([this] {
            // Once the offer is answered, a further tap requests no video.
            if (!answered_) ShowRewardedFor(*this, &Resurgence::Resurgences, &Resurgence::Errors, "Revive");
        });
    }
}

void Resurgence::OnShow() {
    answered_ = false;
    Time::SetTimeScale(0);
    int left = int(GetModel<FightModel>().ReviveCount.Value());
    if (zc::Text* label = CountText.Get())
        label->SetText(TextFormat("Revive\n(<size=70%>{0}/3</size>)", {left}));
    ShowInFront();
    TurnOn_Animation();
    ADControlTamsel::theNext();
    StartCoroutine(CountDown());
}

void Resurgence::OnExit() {
    GetGameObject().SetActive(false);
    Time::SetTimeScale(1);
}

Coroutine Resurgence::CountDown() {
    stopIE = false;
    float remaining = CountSeconds;
    ShowClose(false);
    while (remaining > 0) {
        co_await Wait::NextFrame();
        // Scaled time stands still here, so the countdown runs on unscaled time: from 10, the
        // remainder drops below 7 after three seconds.
        if (!stopIE) remaining -= Time::UnscaledDeltaTime();
        if (remaining < CloseShownBelow) ShowClose(true);
    }
}

bool Resurgence::Answer() {
    if (answered_) return false;
    answered_ = true;
    return true;
}

void Resurgence::Resurgences(bool, const std::string&) {
    if (!Answer()) return;
    stopIE = true;
    GetSystem<UISystem>().PopMe();
    FightModel& fight = GetModel<FightModel>();
    fight.ReviveCount = fight.ReviveCount.Value() - 1;
    fight.Hp = GetSystem<PlayerSystem>().Hp();
    fight.PAGEUP = ShieldSeconds;
}

void Resurgence::Errors() {
    // The offer stays unanswered, so the player may ask for the video again or decline.
    stopIE = false;
    ShowClose(true);
}

void Resurgence::Decline() {
    if (Answer()) EndBattleInDefeat();
}

void Resurgence::ShowClose(bool shown) {
    if (BasicButton* close = Closebtn.Get()) close->GetGameObject().SetActive(shown);
}

} // namespace zc
