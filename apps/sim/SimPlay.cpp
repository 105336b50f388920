// The autoplay bot: steers the hero with the primary pointer and answers every panel by tapping
// its buttons, as a player would.
#include "apps/sim/SimPlay.h"
#include "apps/sim/SimBench.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <vector>

#include "apps/common/AppOptions.h"
#include "apps/common/GameApp.h"
#include "apps/common/ScriptRunner.h"
#include "apps/sim/SimBot.h"
#include "apps/sim/SimCards.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdOverlay.h"
#include "game/battle/PlayerController.h"
#include "game/battle/SplineBlockController.h"
#include "game/frame/Context.h"
#include "game/frame/StorageUtility.h"
#include "game/frame/UISystem.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/system/PlayerSystem.h"
#include "game/ui/LevelEntry.h"
#include "game/ui/card/CardChoose.h"
#include "game/ui/outcome/BattleEnd.h"
#include "game/ui/outcome/Defeat.h"
#include "game/ui/outcome/Resurgence.h"
#include "game/ui/reward/Reward.h"

namespace zc {

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
/// Frames a player takes to look at a panel that just opened (its cards grow in for 0.6 s).
constexpr int LookFrames = 48;
/// Reference-screen height the finger steers at: over the hero, clear of the HUD's buttons.
constexpr float SteerY = 1500;
/// Revive taps that find no video before the bot gives up and declines.
constexpr int ReviveTries = 3;
/// Frames allowed for closing the outcome panels after the battle.
constexpr int ClosingFrames = 60 * 60;

std::string TopPanel() {
    std::vector<std::string> names = Context::Interface().GetSystem<UISystem>().StackNames();
    return names.empty() ? std::string() : names.back();
}

template <class Panel> Panel* OpenPanel(const char* name) {
    return dynamic_cast<Panel*>(Context::Interface().GetSystem<UISystem>().Find(name));
}

/// The screen point at the centre of a shown button, if it is shown.
std::optional<glm::vec2> ButtonPoint(const GameObject* button) {
    if (!button || !button->ActiveInHierarchy()) return std::nullopt;
    const auto* rect = button->GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    return rect->ScreenRect().Center();
}

std::array<const WeaponOption*, 3> DealtOptions(const CardChoose& panel) {
    return {&panel.card_1BtnAction, &panel.card_2BtnAction, &panel.card_3BtnAction};
}

/// The one primary pointer, moved as a finger: a held drag, or a tap spread over two frames.
class Finger {
  public:
    /// Finishes a tap begun last frame; true when this frame belongs to it.
    bool FinishTap() {
        if (!tapAt_) return false;
        Input::FeedPointerUp(*tapAt_);
        tapAt_.reset();
        return true;
    }
    void Hold(glm::vec2 screen) {
        if (down_) Input::FeedPointerMove(screen);
        else Input::FeedPointerDown(screen);
        down_ = true;
        at_ = screen;
    }
    void Lift() {
        if (down_) Input::FeedPointerUp(at_);
        down_ = false;
    }
    /// Lifts a held drag first; that takes this frame, and the tap starts on the next call.
    bool Tap(glm::vec2 screen) {
        if (down_) {
            Lift();
            return false;
        }
        Input::FeedPointerDown(screen);
        tapAt_ = screen;
        return true;
    }

  private:
    bool down_ = false;
    glm::vec2 at_{0};
    std::optional<glm::vec2> tapAt_;
};

/// One battle from entry to the main menu: the bot's state between frames.
class Autoplay {
  public:
    Autoplay(GameApp& app, const PlayDef& def)
        : app_(app), def_(def), fight_(Context::Interface().GetModel<FightModel>()) {}

    nlohmann::json Run();

  private:
    void Act();
    void Steer();
    void AnswerCard();
    void AnswerRevive();
    void CloseOutcome(const std::string& top);
    bool TapButton(const GameObject* button);
    bool Looked() const { return looked_ >= LookFrames; }

    GameApp& app_;
    const PlayDef& def_;
    FightModel& fight_;
    Finger finger_;
    std::string lastTop_;
    int looked_ = 0;       ///< frames the current panel has been looked at
    float lane_ = 0;       ///< world x the stream is held at
    float fullHp_ = 1;
    int reviveTries_ = 0;
    int shots_ = 0, cards_ = 0, enemies_ = 0, lastAmmo_ = 0;
    float seconds_ = 0;
    std::string result_;
};

nlohmann::json Autoplay::Run() {
    GameModel& game = Context::Interface().GetModel<GameModel>();
    int coinsBefore = game.Coin.Value();
    fullHp_ = std::max(1.0f, Context::Interface().GetSystem<PlayerSystem>().Hp());
    lastAmmo_ = fight_.BulletCount.Value();
    int limit = def_.frameLimit + ClosingFrames;
    for (int frame = 0; frame < limit; ++frame) {
        if (result_.empty() && frame >= def_.frameLimit) {
            result_ = "timeout";
            EndBattleInDefeat(); // the player gives up; the defeat panel pays for the progress
        }
        if (!finger_.FinishTap()) Act();
        if (!result_.empty() && TopPanel() == "MainMenu") break;
        app_.Frame(FrameTime);
        if (auto* path = app_.GetScene().FindObjectOfType<SplineBlockController>()) enemies_ = path->destroyAll;
        int ammo = fight_.BulletCount.Value();
        if (ammo < lastAmmo_) shots_ += lastAmmo_ - ammo;
        lastAmmo_ = ammo;
    }
    finger_.Lift();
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
            {"coins", game.Coin.Value() - coinsBefore}};
}

void Autoplay::Act() {
    std::string top = TopPanel();
    if (top != lastTop_) looked_ = 0;
    lastTop_ = top;
    ++looked_;
    // A simulated advertisement covers everything: wait out its countdown and close it.
    if (GameObject* overlay = app_.GetScene().Find("AdOverlay")) {
        const AdOverlay* ad = overlay->GetComponent<AdOverlay>();
        if (ad && ad->Remaining() <= 0) TapButton(app_.GetScene().Find("AdOverlay/CloseBtn"));
        else finger_.Lift();
        return;
    }
    if (top == "Card") AnswerCard();
    else if (top == "Resurgence") AnswerRevive();
    else if (top == "Win" || top == "Defeat" || top == "Reward") CloseOutcome(top);
    else if (result_.empty() && fight_.LevelGameObject.Value().Get()) Steer();
    else finger_.Lift();
}

void Autoplay::Steer() {
    const Camera* camera = Camera::Main();
    if (!camera || Time::TimeScale() == 0) return;
    auto worldX = [camera](float screenX) { return camera->ScreenToWorldPoint({screenX, 0, 0}).x; };
    float minX = worldX(PlayerController::EdgeMargin);
    float maxX = worldX(float(Screen::Width()) - PlayerController::EdgeMargin);
    LaneWorth worth;
    worth.ammo = AmmoWeight(fight_.BulletCount.Value());
    lane_ = ChooseLane(ReadGates(app_.GetScene()), minX, maxX, std::clamp(lane_, minX, maxX), worth);
    glm::vec3 screen = camera->WorldToScreenPoint({lane_, 0, 0});
    finger_.Hold({screen.x, ReferenceToScreen({0, SteerY}).y});
    seconds_ += FrameTime;
}

void Autoplay::AnswerCard() {
    auto* panel = OpenPanel<CardChoose>("Card");
    if (!panel || !panel->card_1BtnAction.action) return finger_.Lift();
    if (!Looked()) return finger_.Lift();
    int pick = PickCard(DealtOptions(*panel), fight_.Hp.Value() / fullHp_, fight_.BulletCount.Value());
    const ComponentRef<CardItem>* buttons[] = {&panel->card_1Btn, &panel->card_2Btn, &panel->card_3Btn};
    CardItem* card = buttons[pick]->Get();
    if (card && TapButton(&card->GetGameObject())) ++cards_;
}

void Autoplay::AnswerRevive() {
    auto* panel = OpenPanel<Resurgence>("Resurgence");
    if (!panel || !Looked()) return finger_.Lift();
    BasicButton* revive = panel->ResurgenceBtn.Get();
    BasicButton* decline = panel->Closebtn.Get();
    bool tryVideo = def_.revives && reviveTries_ < ReviveTries;
    BasicButton* button = tryVideo ? revive : decline;
    if (button && TapButton(&button->GetGameObject()) && tryVideo) ++reviveTries_;
}

void Autoplay::CloseOutcome(const std::string& top) {
    if (result_.empty() && top != "Reward") result_ = top == "Win" ? "win" : "defeat";
    if (!Looked()) return finger_.Lift();
    BasicButton* close = nullptr;
    if (top == "Reward") {
        if (auto* panel = OpenPanel<Reward>("Reward")) close = panel->CloseBtn.Get();
    } else if (auto* panel = OpenPanel<Defeat>(top.c_str())) {
        close = panel->CloseBtn.Get();
    }
    if (close) TapButton(&close->GetGameObject());
}

/// Taps the button's centre; the panel is looked at again before the next tap.
bool Autoplay::TapButton(const GameObject* button) {
    std::optional<glm::vec2> point = ButtonPoint(button);
    if (!point || !finger_.Tap(*point)) return false;
    looked_ = 0;
    return true;
}

} // namespace

void EnterLevel(GameApp& app, int level, int hero) {
    GameModel& game = Context::Interface().GetModel<GameModel>();
    game.PassLevel = level;
    game.NowLevelIndex = level;
    game.HeroIndex = hero;
    game.StaminaBar = 100;
    LevelEntry::Enter();
    app.Frame(FrameTime);
}

bool TakeOfferedCard(float hpShare) {
    if (TopPanel() != "Card") return false;
    auto* panel = OpenPanel<CardChoose>("Card");
    if (!panel || !panel->card_1BtnAction.action) return false;
    panel->Choose(PickCard(DealtOptions(*panel), hpShare, Context::Interface().GetModel<FightModel>().BulletCount.Value()) + 1);
    return true;
}

nlohmann::json PlayBattle(GameApp& app, const PlayDef& def) {
    Context& context = Context::Interface();
    context.GetUtility<StorageUtility>().SetInt("Characters_Level" + std::to_string(def.hero), def.heroLevel);
    Random::Seed(def.seed);
    EnterLevel(app, def.level, def.hero);
    return Autoplay(app, def).Run();
}

int RunSimCommand(int argc, char** argv) {
    // Our own options first; the rest go to the common parser.
    PlayDef def;
    bool json = false;
    int frames = 600;
    bool bench = argc > 1 && std::string(argv[1]) == "bench";
    if (bench) def.level = 19;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        bool hasValue = i + 1 < argc;
        if (word == "--level" && hasValue) def.level = std::atoi(argv[++i]);
        else if (word == "--hero" && hasValue) def.hero = std::atoi(argv[++i]);
        else if (word == "--hero-level" && hasValue) def.heroLevel = std::atoi(argv[++i]);
        else if (word == "--revives" && hasValue) def.revives = std::string(argv[++i]) == "all";
        else if (word == "--frames" && hasValue) frames = std::atoi(argv[++i]);
        else if (word == "--json") json = true;
        else rest.push_back(argv[i]);
    }
    AppOptions options;
    std::string error;
    if (!ParseOptions(static_cast<int>(rest.size()), rest.data(), options, error)) {
        std::fprintf(stderr, "zindlecrawl-sim: %s\n", error.c_str());
        return 2;
    }
    def.seed = options.seed.value_or(def.seed);
    GameApp app;
    if (!app.Start(options, true, error)) {
        std::fprintf(stderr, "zindlecrawl-sim: %s\n", error.c_str());
        return 1;
    }
    nlohmann::json outcome = bench ? BenchBattle(app, def.level, frames) : PlayBattle(app, def);
    if (json) std::cout << outcome.dump() << "\n";
    else
        for (auto& [key, value] : outcome.items()) std::cout << key << ": " << value << "\n";
    return 0;
}

} // namespace zc
