// The bot's frame: it looks at what is on top (an advertisement, a panel or the battle) and
// answers it as a player would.
#include "apps/sim/SimAutoplay.h"

#include <algorithm>
#include <array>
#include <vector>

#include "apps/common/GameApp.h"
#include "apps/common/ScriptRunner.h"
#include "apps/sim/SimCards.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/ADControlTamsel.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/SimulatedAdProvider.h"
#include "game/battle/PlayerController.h"
#include "game/battle/SplineBlockController.h"
#include "game/frame/Context.h"
#include "game/frame/UISystem.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/system/PlayerSystem.h"
#include "game/ui/card/CardChoose.h"
#include "game/ui/outcome/BattleEnd.h"
#include "game/ui/outcome/Defeat.h"
#include "game/ui/outcome/Resurgence.h"
#include "game/ui/reward/Reward.h"

namespace zc {

namespace {

/// Reference-screen height the finger steers at: over the hero, clear of the HUD's buttons.
constexpr float SteerY = 1500;
/// Frames between two looks at the gates: a player's glance, and the gate scan is not free.
constexpr int GlanceFrames = 6;
/// Revive taps that find no video before the bot gives up and declines.
constexpr int ReviveTries = 3;
/// Frames allowed for closing the outcome panels after the battle.
constexpr int ClosingFrames = 60 * 60;

/// A deal whose best card adds less than this (percent of damage or its like) is re-rolled by a
/// player who watches the videos.
constexpr float WeakDealWorth = 10;

} // namespace

std::optional<glm::vec2> ButtonPoint(const GameObject* button) {
    if (!button || !button->ActiveInHierarchy()) return std::nullopt;
    const auto* rect = button->GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    return rect->ScreenRect().Center();
}

bool Finger::FinishTap() {
    if (!tapAt_) return false;
    Input::FeedPointerUp(*tapAt_);
    tapAt_.reset();
    return true;
}

void Finger::Hold(glm::vec2 screen) {
    if (down_)
        Input::FeedPointerMove(screen);
    else
        Input::FeedPointerDown(screen);
    down_ = true;
    at_ = screen;
}

void Finger::Lift() {
    if (down_) Input::FeedPointerUp(at_);
    down_ = false;
}

bool Finger::Tap(glm::vec2 screen) {
    if (down_) {
        Lift();
        return false;
    }
    Input::FeedPointerDown(screen);
    tapAt_ = screen;
    return true;
}

Autoplay::Autoplay(GameApp& app, const PlayDef& def)
    : app_(app), def_(def), fight_(Context::Interface().GetModel<FightModel>()) {
    coinsBefore_ = Context::Interface().GetModel<GameModel>().Coin.Value();
    fullHp_ = std::max(1.0f, Context::Interface().GetSystem<PlayerSystem>().Hp());
    lastAmmo_ = fight_.BulletCount.Value();
    revivesBefore_ = fight_.ReviveCount.Value();
}

bool Autoplay::Step() {
    if (frame_ >= def_.frameLimit + ClosingFrames) return false;
    if (result_.empty() && frame_ >= def_.frameLimit) {
        result_ = "timeout";
        EndBattleInDefeat(); // the player gives up; the defeat panel pays for the progress
    }
    if (!finger_.FinishTap()) Act();
    if (!result_.empty() && TopPanel() == "MainMenu") {
        finger_.Lift();
        return false;
    }
    app_.Frame(PlayFrameTime);
    ++frame_;
    Count();
    return true;
}

void Autoplay::Count() {
    if (GameObject* level = fight_.LevelGameObject.Value().Get())
        if (auto* path = level->GetComponent<SplineBlockController>()) enemies_ = path->destroyAll;
    int ammo = fight_.BulletCount.Value();
    if (ammo < lastAmmo_) shots_ += lastAmmo_ - ammo;
    lastAmmo_ = ammo;
}

nlohmann::json Autoplay::Result() const {
    return {{"result", result_.empty() ? "timeout" : result_},
            {"level", def_.level},
            {"hero", def_.hero},
            {"hero_level", def_.heroLevel},
            {"seed", def_.seed},
            {"waves", fight_.NowWave.Value()},
            {"enemies", enemies_},
            {"progress", fight_.StreamProgressForLevel.Value()},
            {"seconds", seconds_},
            {"shots", shots_},
            {"cards", cards_},
            {"revives", int(revivesBefore_ - fight_.ReviveCount.Value())},
            {"coins", Context::Interface().GetModel<GameModel>().Coin.Value() - coinsBefore_}};
}

void Autoplay::Act() {
    std::string_view top = TopPanel();
    if (top != lastTop_) {
        looked_ = 0;
        reviveTries_ = 0;
        offerTried_ = false;
        if (lastTop_ == "Card") ++cards_; // the card panel closes when a card is taken
        lastTop_ = top;
    }
    ++looked_;
    // A simulated advertisement covers everything: wait out its countdown and close it.
    if (const AdOverlay* ad = ShownAd()) {
        if (ad->Remaining() <= 0)
            TapButton(app_.GetScene().Find("AdOverlay/CloseBtn"));
        else
            finger_.Lift();
        return;
    }
    if (top == "Card")
        AnswerCard();
    else if (top == "Resurgence")
        AnswerRevive();
    else if (top == "Win" || top == "Defeat" || top == "Reward")
        CloseOutcome(top);
    else if (result_.empty() && fight_.LevelGameObject.Value().Get())
        Steer();
    else
        finger_.Lift();
}

void Autoplay::Steer() {
    const Camera* camera = Camera::Main();
    if (!camera || Time::TimeScale() == 0) return;
    auto worldX = [camera](float screenX) { return camera->ScreenToWorldPoint({screenX, 0, 0}).x; };
    float minX = worldX(PlayerController::EdgeMargin);
    float maxX = worldX(float(Screen::Width()) - PlayerController::EdgeMargin);
    if (glance_++ % GlanceFrames == 0) {
        LaneWorth worth;
        worth.ammo = AmmoWeight(fight_.BulletCount.Value());
        lane_ = lanes_.Choose(gates_.Read(app_.GetScene()), minX, maxX, std::clamp(lane_, minX, maxX), worth);
    }
    glm::vec3 screen = camera->WorldToScreenPoint({lane_, 0, 0});
    finger_.Hold({screen.x, ReferenceToScreen({0, SteerY}).y});
    seconds_ += PlayFrameTime;
}

void Autoplay::AnswerCard() {
    auto* panel = OpenPanel<CardChoose>("Card");
    if (!panel || !panel->card_1BtnAction.action || looked_ < LookFrames) return finger_.Lift();
    const float hpShare = fight_.Hp.Value() / fullHp_;
    const int ammo = fight_.BulletCount.Value();
    const std::array<const WeaponOption*, 3> options = DealtOptions(*panel);
    int pick = PickCard(options, hpShare, ammo);
    if (def_.ads) {
        // Take-all first, while the battle still has it; a weak deal is re-rolled once.
        if (TryOffer(panel->getallBtn.Get())) return;
        if (CardWorth(ReadCard(*options[pick]), hpShare, ammo) < WeakDealWorth &&
            TryOffer(panel->replaceBtn.Get()))
            return;
    }
    const std::array<CardItem*, 3> cards{panel->card_1Btn.Get(), panel->card_2Btn.Get(),
                                         panel->card_3Btn.Get()};
    if (cards[pick]) TapButton(&cards[pick]->GetGameObject());
}

void Autoplay::AnswerRevive() {
    auto* panel = OpenPanel<Resurgence>("Resurgence");
    if (!panel || looked_ < LookFrames) return finger_.Lift();
    bool tryVideo = def_.revives && reviveTries_ < ReviveTries;
    BasicButton* button = tryVideo ? panel->ResurgenceBtn.Get() : panel->Closebtn.Get();
    if (button && TapButton(&button->GetGameObject()) && tryVideo) ++reviveTries_;
}

void Autoplay::CloseOutcome(std::string_view top) {
    if (result_.empty() && top != "Reward") result_ = top == "Win" ? "win" : "defeat";
    if (looked_ < LookFrames) return finger_.Lift();
    BasicButton* close = nullptr;
    BasicButton* offer = nullptr; // the video: the wheel's multiplier, or the reward doubled
    if (top == "Reward") {
        if (auto* panel = OpenPanel<Reward>("Reward"))
            close = panel->CloseBtn.Get(), offer = panel->DoubleBtn.Get();
    } else if (auto* panel = OpenPanel<Defeat>(top)) {
        close = panel->CloseBtn.Get(), offer = panel->StartBtn.Get();
    }
    if (def_.ads && TryOffer(offer)) return;
    if (close) TapButton(&close->GetGameObject());
}

bool Autoplay::TryOffer(const BasicButton* offer) {
    if (offerTried_ || !offer || !offer->GetGameObject().ActiveInHierarchy()) return false;
    if (TapButton(&offer->GetGameObject())) offerTried_ = true;
    return true;
}

// Only the simulated provider puts an overlay up; it keeps the one it shows until it closes.
const AdOverlay* ShownAd() {
    const auto* simulated = dynamic_cast<const SimulatedAdProvider*>(&ADControlTamsel::Provider());
    const AdOverlay* ad = simulated ? simulated->Overlay() : nullptr;
    if (!ad || ad->IsDestroyed() || ad->GetGameObject().IsDestroyed()) return nullptr;
    return ad;
}

/// Taps the button's centre; the panel is looked at again before the next tap.
bool Autoplay::TapButton(const GameObject* button) {
    std::optional<glm::vec2> point = ButtonPoint(button);
    if (!point || !finger_.Tap(*point)) return false;
    looked_ = 0;
    return true;
}

} // namespace zc
