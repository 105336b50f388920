// The panel states of the layout check and the runs over sizes and languages.
#include "apps/common/LayoutTour.h"

#include <algorithm>
#include <stdexcept>

#include "apps/common/GameApp.h"
#include "apps/common/LayoutProbe.h"
#include "engine/platform/Prefs.h"
#include "game/ads/AdOverlay.h"
#include "game/frame/Context.h"
#include "game/frame/UISystem.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/system/RewardBonusManager.h"
#include "game/ui/Characters.h"
#include "game/ui/Checkin.h"
#include "game/ui/GamingSetting.h"
#include "game/ui/LevelEntry.h"
#include "game/ui/Raffle.h"
#include "game/ui/Setting.h"
#include "game/ui/card/CardChoose.h"
#include "game/ui/card/CardItem.h"
#include "game/ui/outcome/BattleEnd.h"

namespace zc {

namespace {

// Each state pairs a name with a function that drives a running GameApp: it pushes panels through
// UISystem, sets values in the models and steps frames. CheckLayout starts a new game for each
// window, language and state, has OpenLayoutState bring it into the state by name, and turns what
// LayoutProblems finds into lines. The models and systems are reached through the shared Context,
// so it is reset before each start. Openers that fail throw, and OpenLayoutState turns the
// exception into an error text.
constexpr float FrameTime = 1.0f / 60.0f;
/// Long enough for every opening animation (the longest, a card growing in, takes 0.6 s).
constexpr float SettleSeconds = 1.0f;

UISystem& Ui() {
    return Context::Interface().GetSystem<UISystem>();
}

// Steps whole frames until the time is covered. Run(app, FrameTime) is exactly one frame: t is 0
// on the first test and equals FrameTime on the second, which ends the loop.
void Run(GameApp& app, float seconds) {
    for (float t = 0; t < seconds; t += FrameTime)
        app.Frame(FrameTime);
}

// Throws both when no panel has that name and when it is of another type, as the cast gives null
// in either case. OpenLayoutState catches it, so a state function can use the result without a
// check.
template <class T> T& Panel(const std::string& name) {
    T* panel = dynamic_cast<T*>(Ui().Find(name));
    if (!panel) throw std::runtime_error("panel " + name + " is not there");
    return *panel;
}

void Push(const std::string& name, int layer) {
    Ui().PushMe(name, layer);
}

/// Pushes the panel and lets its opening animation finish.
template <class T> T& Opened(GameApp& app, const std::string& name, int layer) {
    Push(name, layer);
    Run(app, SettleSeconds);
    // Looked up after the frames have run, so a panel that did not stay open through its animation
    // raises the exception here.
    return Panel<T>(name);
}

/// Closes every panel and opens the start-up ones, as the end of a battle does.
void BackToMenu() {
    // PopAll has to come first, or it would close the two panels pushed next.
    Ui().PopAll();
    Push("TopMessage", 1);
    Push("MainMenu", 0);
}

void EnterBattle(GameApp& app) {
    GameModel& game = Context::Interface().GetModel<GameModel>();
    // Set before Enter, so that entering does not depend on the stamina the started game has.
    game.StaminaBar = 100;
    LevelEntry::Enter();
    Run(app, 2.5f); // the first wave's announcement has come and gone
}

/// The card panel dealing three consecutive kinds of the bonus table from `first` on.
void DealKinds(GameApp& app, size_t first) {
    // The card panel is opened over a running battle, and its cards are initialised again only
    // after it has opened and settled, so the kinds chosen here replace whatever it dealt itself.
    EnterBattle(app);
    auto& panel = Opened<CardChoose>(app, "Card", 0);
    const auto& table = Context::Interface().GetSystem<RewardBonusManager>().RewardBonusDatas();
    std::array<CardItem*, 3> cards{panel.card_1Btn.Get(), panel.card_2Btn.Get(), panel.card_3Btn.Get()};
    for (size_t k = 0; k < cards.size(); ++k) {
        // The index wraps round the table. With nine kinds, first = 6 gives 6, 7 and 8; with eight
        // it would give 6, 7 and 0.
        if (cards[k]) cards[k]->Init(panel.RandomUpgradeWeapon(table[(first + k) % table.size()]));
    }
}

// The text is stored in the model before the push, so it is already there when the popup opens.
// The two coin states differ only in the trailing #1, which goes with the double button.
void ShowReward(const std::string& text) {
    Context::Interface().GetModel<GameModel>().GetItem = text;
    Push("Reward", 0);
}

void SetSwitches(Setting& panel, bool on) {
    for (Toggle* toggle : {panel.BgmTog.Get(), panel.SeTog.Get()}) {
        if (toggle) toggle->SetIsOn(on);
    }
}

// The functions start from the main menu and may return right after their last push, because
// OpenLayoutState lets the game settle afterwards. They step frames themselves only where a later
// action needs an earlier one to have finished.
std::vector<LayoutState> BuildStates() {
    std::vector<LayoutState> states = {
        {"main menu", [](GameApp&) {}},
        {"main menu after a defeat",
         [](GameApp&) { Context::Interface().GetModel<FightModel>().DefeatBol = true; }},
        {"shop", [](GameApp&) { Push("Shop", 0); }},
        {"stamina shop", [](GameApp&) { Push("EnergyShop", 0); }},
        {"check-in", [](GameApp&) { Push("Checkin", 1); }},
        {"check-in signed",
         [](GameApp& app) {
             Opened<Checkin>(app, "Checkin", 1).OnSignButtonClicked();
             // Gives the signing and its reward popup time to play before every panel is closed.
             Run(app, SettleSeconds);
             BackToMenu(); // the reward popup stood over it; the signed row shows at the next opening
             Push("Checkin", 1);
         }},
        {"lucky spin", [](GameApp&) { Push("Raffle", 1); }},
        {"lucky spin after a spin",
         [](GameApp& app) {
             Opened<Raffle>(app, "Raffle", 1).SpinWheel(true, "");
             Run(app, 12); // the spin and its reward popup, which closes the wheel
             Push("Raffle", 1);
         }},
        {"settings", [](GameApp&) { Push("Setting", 1); }},
        {"settings switched off",
         [](GameApp& app) { SetSwitches(Opened<Setting>(app, "Setting", 1), false); }},
        {"reward", [](GameApp&) { ShowReward("icon_Coins#100"); }},
        {"reward with double", [](GameApp&) { ShowReward("icon_Coins#100#1"); }},
        {"stamina reward", [](GameApp&) { ShowReward("icon_Energy#25"); }},
        {"battle", [](GameApp& app) { EnterBattle(app); }},
        {"battle wave announcement",
         [](GameApp&) {
             // Does not go through EnterBattle, whose 2.5 seconds would let the announcement pass.
             // Here only the one second of settling follows, so it is still on screen when the
             // layout is read.
             Context::Interface().GetModel<GameModel>().StaminaBar = 100;
             LevelEntry::Enter();
         }},
        {"battle paused",
         [](GameApp& app) {
             EnterBattle(app);
             // The panel is looked up and not pushed, since entering the battle has already opened
             // it; if it is missing, Panel throws and the state is reported.
             Panel<GamingSetting>("GamingSetting").OpenSetting();
         }},
        {"revive offer",
         [](GameApp& app) {
             EnterBattle(app);
             Push("Resurgence", 0);
             // With the settling second added, 4.5 seconds have passed when the layout is read.
             Run(app, 3.5f); // the decline button shows after three seconds
         }},
        {"defeat",
         [](GameApp& app) {
             EnterBattle(app);
             EndBattleInDefeat();
         }},
        {"win",
         [](GameApp& app) {
             EnterBattle(app);
             // The menu goes back before Win is pushed, because the PopAll in BackToMenu would
             // close a Win panel that was already open.
             BackToMenu();
             Push("Win", 1);
             LevelEntry::DestroyLevel();
         }},
        {"advertisement", [](GameApp&) { AdOverlay::Show(AdOverlay::RewardedText, 5, {}); }},
        {"advertisement watched", [](GameApp&) { AdOverlay::Show(AdOverlay::RewardedText, 0, {}); }},
    };
    // The roster browsed to each hero (the row slides; locked heroes show their price).
    for (int hero : {0, 1, 2, 3}) {
        // Names count from 1 and indices from 0, so index 0 is "heroes, hero 1". The index is
        // captured by value because the function runs long after this loop has ended.
        states.push_back({"heroes, hero " + std::to_string(hero + 1), [hero](GameApp& app) {
                              auto& roster = Opened<Characters>(app, "Characters", 0);
                              // The roster's size is known only once the panel is open, so the
                              // index is checked here and not when the list is built.
                              if (hero >= static_cast<int>(roster.CharacterToggles.size()))
                                  throw std::runtime_error("the roster has no hero " +
                                                           std::to_string(hero + 1));
                              if (Toggle* toggle = roster.CharacterToggles[hero].Get()) toggle->SetIsOn(true);
                          }});
    }
    // The bonus table's kinds three at a time (it holds nine), so every kind shows on a card.
    for (size_t first : {0, 3, 6}) {
        // The names start at kinds 1, 4 and 7, which cover kinds 1-3, 4-6 and 7-9. A longer bonus
        // table needs another start index in the loop above, or its last kinds are never shown.
        states.push_back({"card panel from kind " + std::to_string(first + 1),
                          [first](GameApp& app) { DealKinds(app, first); }});
    }
    return states;
}

} // namespace

// Built on the first call and kept for the life of the process. The functions capture nothing but
// indices and receive the game as an argument, so one list serves every game started in turn.
const std::vector<LayoutState>& LayoutStates() {
    static const std::vector<LayoutState> states = BuildStates();
    return states;
}

bool OpenLayoutState(GameApp& app, const std::string& name, std::string& error) {
    const auto& states = LayoutStates();
    // The match is exact, including case and spaces.
    auto state =
        std::find_if(states.begin(), states.end(), [&](const LayoutState& s) { return s.name == name; });
    if (state == states.end()) {
        error = "no layout state '" + name + "'; the states:";
        for (const LayoutState& s : states)
            error += "\n  " + s.name;
        return false;
    }
    // This has to run before the state function, which expects the start-up panels to be open.
    Run(app, FrameTime); // the launcher opens the first panels
    // Only exceptions from the state function become an error text; one thrown by the frames
    // before or after it goes on to the caller.
    try {
        state->open(app);
    } catch (const std::exception& e) {
        error = "cannot open " + name + ": " + e.what();
        return false;
    }
    Run(app, SettleSeconds);
    return true;
}

// With the default windows and languages this is 4 x 2 x 28 states, so 224 games are started one
// after another.
std::vector<std::string> CheckLayout(const LayoutTourDef& def) {
    std::vector<std::string> problems;
    for (const LayoutWindow& window : def.windows) {
        for (int language : def.languages) {
            // Gives a prefix such as "[412x915 zh] ". Any language other than 1 is labelled en, so
            // a third language would need its own label.
            std::string where = "[" + std::to_string(window.width) + "x" + std::to_string(window.height) +
                                (language == 1 ? " zh] " : " en] ");
            for (const LayoutState& state : LayoutStates()) {
                // Drops the models and systems of the previous run, so values such as StaminaBar
                // or DefeatBol set by one state do not reach the next. The new preferences do the
                // same for what a state saves, such as a signed check-in.
                Context::ResetForTests();
                Prefs::Install(std::make_unique<MemoryPrefs>());
                AppOptions options = def.options;
                options.windowWidth = window.width;
                options.windowHeight = window.height;
                options.language = language;
                // A fixed clock and seed keep whatever depends on the date or on chance the same
                // from run to run.
                options.now = "2026-12-22 08:00:00";
                options.seed = 1;
                GameApp app;
                std::string error;
                // A failed start ends the whole tour, and its line is the only one returned.
                if (!app.Start(options, true, error)) return {where + "cannot start the game: " + error};
                if (!OpenLayoutState(app, state.name, error)) {
                    // The error already names the state, so only the window and language are put
                    // before it.
                    problems.push_back(where + error);
                } else {
                    // Read before Shutdown, because the elements point to objects of the running
                    // scene.
                    for (const std::string& p : LayoutProblems(ProbeLayout()))
                        problems.push_back(where + state.name + ": " + p);
                }
                app.Shutdown();
            }
        }
    }
    Context::ResetForTests();
    return problems;
}

} // namespace zc
