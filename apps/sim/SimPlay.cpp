// The sim's play command: saves set up for one battle, the bot playing it, and the command line.
#include "apps/sim/SimPlay.h"
#include "apps/sim/SimBench.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <vector>

#include "apps/common/AppOptions.h"
#include "apps/common/GameApp.h"
#include "apps/sim/SimAutoplay.h"
#include "apps/sim/SimCards.h"
#include "engine/core/Random.h"
#include "game/frame/Context.h"
#include "game/frame/StorageUtility.h"
#include "game/frame/UISystem.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/system/PlayerSystem.h"
#include "game/ui/LevelEntry.h"
#include "game/ui/card/CardChoose.h"
#include "game/ui/outcome/Win.h"

namespace zc {

// Plays one battle inside a started app and reports it as JSON. RunSimCommand sorts the command
// line, starts the app and hands over to PlayBattle or BenchBattle. PlayBattle writes the hero's
// level and seeds the generator before EnterLevel, then steps the bot until it is done. The
// helpers reach the game through the shared Context and judge where it stands by the name of the
// top panel, so renaming a panel affects them.
std::string_view TopPanel() {
    const BaseUI* top = Context::Interface().GetSystem<UISystem>().Top();
    return top ? std::string_view(top->GetGameObject().Name()) : std::string_view();
}

// Calling this again is harmless: PlayBattle does so ahead of its timer, and the call inside
// EnterLevel then finds a panel open and steps nothing.
void OpenStartPanels(GameApp& app) {
    // The game's first frame opens them; a level entered before it would have the main menu
    // opened over the battle.
    if (TopPanel().empty()) app.Frame(PlayFrameTime);
}

void EnterLevel(GameApp& app, int level, int hero) {
    OpenStartPanels(app);
    GameModel& game = Context::Interface().GetModel<GameModel>();
    // All four fields are written on every entry, before LevelEntry::Enter(), so a run of battles
    // in one app does not inherit them from the battle before.
    game.PassLevel = level;
    game.NowLevelIndex = level;
    game.HeroIndex = hero;
    game.StaminaBar = 100;
    app.GetScene().ResetFixedClock(); // the frames before must not shift this battle's physics steps
    LevelEntry::Enter();
    app.Frame(PlayFrameTime);
}

bool TakeOfferedCard(float hpShare) {
    if (TopPanel() != "Card") return false;
    auto* panel = dynamic_cast<CardChoose*>(Context::Interface().GetSystem<UISystem>().Find("Card"));
    // The first card's button action serves as the sign that the cards are dealt. Until it is set
    // the method returns false and can be tried again on a later frame.
    if (!panel || !panel->card_1BtnAction.action) return false;
    int ammo = Context::Interface().GetModel<FightModel>().BulletCount.Value();
    // PickCard's result is shifted by one for Choose, so 0 becomes card 1.
    panel->Choose(PickCard(DealtOptions(*panel), hpShare, ammo) + 1);
    return true;
}

nlohmann::json PlayBattle(GameApp& app, const PlayDef& def, double* wallSeconds) {
    // The hero number is part of the key: hero 2 is stored under Characters_Level2.
    Context::Interface().GetUtility<StorageUtility>().SetInt("Characters_Level" + std::to_string(def.hero),
                                                             def.heroLevel);
    Random::Seed(def.seed);
    OpenStartPanels(app); // the app's start-up, not the battle: outside the timed part
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> end;
    EnterLevel(app, def.level, def.hero);
    Autoplay bot(app, def);
    while (bot.Step()) {
        // Keeps the first moment the battle is over. The bot goes on stepping after that to close
        // panels, and that time must not count.
        if (!end && bot.BattleOver()) end = std::chrono::steady_clock::now();
    }
    // When the battle never ended, as at the frame limit, the time now stands in for the end.
    if (wallSeconds)
        *wallSeconds =
            std::chrono::duration<double>(end.value_or(std::chrono::steady_clock::now()) - start).count();
    return bot.Result();
}

namespace {

/// What is wrong with the play options, or empty.
std::string PlayOptionError(const PlayDef& def, const std::string& revives) {
    if (def.level < 0 || def.level > Win::LastLevel)
        return "--level expects 0 to " + std::to_string(Win::LastLevel);
    if (def.heroLevel < 1 || def.heroLevel > PlayerSystem::MaxHeroLevel)
        return "--hero-level expects 1 to " + std::to_string(PlayerSystem::MaxHeroLevel);
    if (revives != "none" && revives != "all") return "--revives expects none or all, not '" + revives + "'";
    return {};
}

} // namespace

int RunSimCommand(int argc, char** argv) {
    // Our own options first; the rest go to the common parser.
    PlayDef def;
    bool json = false;
    int frames = 600;
    bool bench = argc > 1 && std::string(argv[1]) == "bench";
    // Set before the options are read, so that --level still overrides it.
    if (bench) def.level = 19;
    std::string revives = "none";
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        // An option left without its value falls through to the common parser, as does the command
        // word itself.
        bool hasValue = i + 1 < argc;
        if (word == "--level" && hasValue)
            def.level = std::atoi(argv[++i]);
        else if (word == "--hero" && hasValue)
            def.hero = std::atoi(argv[++i]);
        else if (word == "--hero-level" && hasValue)
            def.heroLevel = std::atoi(argv[++i]);
        else if (word == "--revives" && hasValue)
            revives = argv[++i];
        else if (word == "--frames" && hasValue)
            frames = std::atoi(argv[++i]);
        else if (word == "--json")
            json = true;
        else
            rest.push_back(argv[i]);
    }
    def.revives = revives == "all";
    AppOptions options;
    std::string error = PlayOptionError(def, revives);
    // The parser runs only when our own checks passed, so it cannot overwrite their message. Bad
    // options exit with 2, a failed start with 1.
    if (!error.empty() || !ParseOptions(static_cast<int>(rest.size()), rest.data(), options, error)) {
        std::fprintf(stderr, "zindlecrawl-sim: %s\n", error.c_str());
        return 2;
    }
    def.seed = options.seed.value_or(def.seed);
    GameApp app;
    if (!app.Start(options, true, error)) {
        std::fprintf(stderr, "zindlecrawl-sim: %s\n", error.c_str());
        return 1;
    }
    nlohmann::json outcome;
    if (bench) {
        outcome = BenchBattle(app, def.level, frames);
    } else {
        double wall = 0;
        outcome = PlayBattle(app, def, &wall);
        outcome["wall_seconds"] = wall;
        // Simulated seconds per wall second: a 90 s battle played in 1.5 s gives 60. A wall time
        // of zero gives 0 instead of a division by zero.
        outcome["speed"] = wall > 0 ? outcome["seconds"].get<double>() / wall : 0.0;
    }
    if (json)
        std::cout << outcome.dump() << "\n";
    else
        for (auto& [key, value] : outcome.items())
            std::cout << key << ": " << value << "\n";
    return 0;
}

} // namespace zc
