// The autoplay bot: steers the hero with the primary pointer, picks cards, answers revive offers.
#include "apps/sim/SimPlay.h"
#include "apps/sim/SimBench.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <vector>

#include "apps/common/AppOptions.h"
#include "apps/common/GameApp.h"
#include "apps/common/ScriptRunner.h"
#include "engine/core/Input.h"
#include "game/frame/Context.h"
#include "game/frame/UISystem.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/ui/LevelEntry.h"
#include "game/ui/card/CardChoose.h"
#include "game/ui/outcome/Resurgence.h"

namespace zc {

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

std::string TopPanel() {
    std::vector<std::string> names = Context::Interface().GetSystem<UISystem>().StackNames();
    return names.empty() ? std::string() : names.back();
}

bool Mentions(const WeaponOption& option, const char* word) {
    return option.TypeName.find(word) != std::string::npos || option.Icon.find(word) != std::string::npos;
}

/// Recovery when below half health, else the first attack-like card, else the first.
int PickCard(const CardChoose& panel, float hpShare) {
    const WeaponOption* options[3] = {&panel.card_1BtnAction, &panel.card_2BtnAction, &panel.card_3BtnAction};
    const char* wanted[] = {"Recovery", "Atk", "Attack", "Speed", "Bullet"};
    for (size_t w = hpShare < 0.5f ? 0 : 1; w < std::size(wanted); ++w)
        for (int k = 0; k < 3; ++k)
            if (Mentions(*options[k], wanted[w])) return k + 1;
    return 1;
}

/// The pointer's reference-screen x at a battle time: a slow sweep across the gates.
float SteerX(float seconds) { return 540.0f + 380.0f * std::sin(seconds * 0.7f); }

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
    auto* panel = dynamic_cast<CardChoose*>(Context::Interface().GetSystem<UISystem>().Find("Card"));
    if (!panel || !panel->card_1BtnAction.action) return false;
    panel->Choose(PickCard(*panel, hpShare));
    return true;
}

nlohmann::json PlayBattle(GameApp& app, const PlayDef& def) {
    Context& context = Context::Interface();
    GameModel& game = context.GetModel<GameModel>();
    FightModel& fight = context.GetModel<FightModel>();
    int coinsBefore = game.Coin.Value();
    EnterLevel(app, def.level, def.hero);

    int shots = 0, cards = 0, lastBullets = fight.BulletCount.Value();
    float fullHp = std::max(1.0f, fight.Hp.Value());
    float seconds = 0;
    bool down = false;
    std::string result = "timeout";
    for (int frame = 0; frame < def.frameLimit; ++frame) {
        std::string top = TopPanel();
        if (top == "Win" || top == "Defeat") {
            result = top == "Win" ? "win" : "defeat";
            break;
        }
        UISystem& ui = context.GetSystem<UISystem>();
        if (top == "Card") {
            if (TakeOfferedCard(fight.Hp.Value() / fullHp)) ++cards;
        } else if (top == "Resurgence") {
            if (auto* panel = dynamic_cast<Resurgence*>(ui.Find("Resurgence"))) {
                if (def.revives) panel->Resurgences(true, {});
                else panel->Decline();
            }
        } else {
            glm::vec2 point = ReferenceToScreen({SteerX(seconds), 1500.0f});
            if (!down) Input::FeedPointerDown(point);
            else Input::FeedPointerMove(point);
            down = true;
            seconds += FrameTime;
        }
        app.Frame(FrameTime);
        int bullets = fight.BulletCount.Value();
        if (bullets < lastBullets) shots += lastBullets - bullets;
        lastBullets = bullets;
    }
    if (down) Input::FeedPointerUp(ReferenceToScreen({SteerX(seconds), 1500.0f}));
    float progress = fight.StreamProgressForLevel.Value();
    int coins = static_cast<int>(std::nearbyint((def.level * 100 + 100) * progress));
    return {{"result", result},     {"level", def.level},  {"waves", fight.NowWave.Value()},
            {"progress", progress}, {"seconds", seconds},  {"shots", shots},
            {"cards", cards},       {"coins", coins + game.Coin.Value() - coinsBefore}};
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
