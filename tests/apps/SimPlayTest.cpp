// The autoplay bot against the real levels, headless: whole short battles, its lane choice and its card
// reading.
#include "apps/sim/SimPlay.h"
#include "apps/sim/SimAutoplay.h"
#include "apps/sim/SimBench.h"
#include "apps/sim/SimBot.h"
#include "apps/sim/SimCards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <random>
#include <set>

#include "apps/common/GameApp.h"
#include "apps/common/ScriptRunner.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/frame/Context.h"
#include "game/frame/UISystem.h"
#include "game/model/ConfigModel.h"
#include "game/model/FightModel.h"
#include "game/system/PlayerSystem.h"
#include "game/system/RewardBonusManager.h"
#include "game/tools/TextFormat.h"
#include "game/ui/card/WeaponOption.h"

namespace zc {
namespace {

/// Runs the body on a freshly started game.
template <class Run> auto WithGame(uint64_t seed, Run run) {
    Context::ResetForTests();
    Time::Reset(); // a game before may have ended paused
    Input::Reset();
    AppOptions options;
    options.assets = ZC_TEST_ASSETS_DIR;
    options.seed = seed;
    GameApp app;
    std::string error;
    EXPECT_TRUE(app.Start(options, true, error)) << error;
    auto outcome = run(app);
    app.Shutdown();
    Context::ResetForTests();
    return outcome;
}

/// The whole second level, won in about a minute and a half: long enough for the pools to fill and
/// be drawn on again many times.
constexpr PlayDef WholeBattle{.level = 1, .seed = 7};

TEST(SimPlay, EntersTheBattleWithItsOwnPanelOnTop) {
    WithGame(1, [](GameApp& app) {
        EnterLevel(app, 0, 0);
        EXPECT_EQ(TopPanel(), "GamingSetting");
        // WithGame keeps the body's result in a variable, which cannot be void, so a body with
        // nothing to report returns 0.
        return 0;
    });
}

// The second battle in the same game is the first one again, to the last frame: nothing of the first
// is left over, not even in the pools it filled.
TEST(SimPlay, BattlesInARowPlayAlikeAndEndAtTheMainMenu) {
    WithGame(1, [](GameApp& app) {
        nlohmann::json first;
        for (int battle = 0; battle < 2; ++battle) {
            nlohmann::json outcome = PlayBattle(app, WholeBattle);
            if (battle == 0) first = outcome;
            EXPECT_EQ(outcome, first);
            EXPECT_EQ(Context::Interface().GetSystem<UISystem>().StackNames().back(), "MainMenu");
            EXPECT_EQ(Context::Interface().GetModel<FightModel>().LevelGameObject.Value().Get(), nullptr);
        }
        EXPECT_EQ(first["result"], "win");
        EXPECT_GT(first["cards"].get<int>(), 0) << "a tapped card closes the card panel";
        return 0;
    });
}

// The first level hooks a new player who taps Start and touches nothing: a segment falls within
// five seconds, before any card panel pauses the battle.
TEST(SimPlay, AnIdleNewPlayerSeesAKillWithinFiveSeconds) {
    for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        WithGame(seed, [](GameApp& app) {
            std::string error;
            ScriptRunner runner(app, PlayFrameTime, nullptr);
            EXPECT_TRUE(runner.RunLines({"frames 2", "tap MainMenu.StartGameBtn"}, "idle", &error)) << error;
            const FightModel& fight = Context::Interface().GetModel<FightModel>();
            std::optional<int> firstKill;
            bool cardsFirst = false;
            for (int frame = 1; frame <= 20 * 60 && !firstKill; ++frame) {
                app.Frame(PlayFrameTime);
                // A segment gone from the wave: the chain's strength is below what was spawned.
                if (!firstKill && fight.EnemyAtk.Value() < fight.EnemyAtkMax.Value() - 0.01f)
                    firstKill = frame;
                cardsFirst = cardsFirst || TopPanel() == "Card";
            }
            EXPECT_LE(firstKill.value_or(INT_MAX), 5 * 60);
            EXPECT_FALSE(cardsFirst) << "the cards opened before the first kill";
            return 0;
        });
    }
}

// The hero falls a second into level 0: with revives the bot watches the simulated video and
// plays on at full health; without, it declines and the battle ends at the main menu.
TEST(SimPlay, AnswersTheReviveOfferByTapping) {
    for (bool revives : {true, false}) {
        WithGame(1, [&](GameApp& app) {
            FightModel& fight = Context::Interface().GetModel<FightModel>();
            EnterLevel(app, 0, 0);
            Autoplay bot(app, {.level = 0, .revives = revives});
            for (int frame = 0; frame < 60; ++frame)
                bot.Step();
            fight.Hp = 0;
            // A revive counts as done when one of the three is spent and the battle panel is back
            // on top.
            auto revived = [&] { return fight.ReviveCount.Value() < 3 && TopPanel() == "GamingSetting"; };
            // The work is done in the condition: each pass steps the bot once, then looks for the
            // revive. The loop ends at the revive, when the bot has nothing more to play, or after
            // 1800 frames.
            for (int frame = 0; frame < 60 * 30 && bot.Step() && !revived(); ++frame) {
            }
            if (revives) {
                EXPECT_TRUE(revived()) << "top: " << TopPanel();
                EXPECT_EQ(fight.Hp.Value(), Context::Interface().GetSystem<PlayerSystem>().Hp());
                EXPECT_EQ(bot.Result()["revives"], 1);
            } else {
                EXPECT_EQ(TopPanel(), "MainMenu");
                EXPECT_EQ(bot.Result()["result"], "defeat");
                // Declining spends no revive.
                EXPECT_EQ(fight.ReviveCount.Value(), 3);
            }
            return 0;
        });
    }
}

TEST(SimBot, ReadsTheGatesOfTheRealLevel) {
    // The views hold plain numbers, so they can be checked after the game has shut down.
    std::vector<GateView> gates = WithGame(1, [](GameApp& app) {
        EnterLevel(app, 3, 0);
        GateReader reader;
        return reader.Read(app.GetScene());
    });
    ASSERT_EQ(gates.size(), 6u); // x2, barrier 12 over x3, chest, crate, recovery strip
    // The gates come sorted from the highest down, the order in which a falling drop meets them.
    for (size_t i = 1; i < gates.size(); ++i)
        EXPECT_GE(gates[i - 1].top, gates[i].top);
    auto barrier =
        std::find_if(gates.begin(), gates.end(), [](auto& g) { return g.kind == GateView::Kind::Barrier; });
    ASSERT_NE(barrier, gates.end());
    EXPECT_EQ(barrier->value, 12);
    // The barrier is centred on x 5 and 5.6 wide, so its left edge is at 2.2.
    EXPECT_NEAR(barrier->left, 5 - 2.8f, 0.01f);
    EXPECT_EQ(gates.back().kind, GateView::Kind::Recovery);
}

// Builds a gate from its centre: x 5 with the default half width spans 2.2 to 7.8.
GateView Gate(GateView::Kind kind, float x, float top, int value, float halfWidth = 2.8f) {
    return {kind, x - halfWidth, x + halfWidth, top, value};
}

TEST(SimBot, ChoosesTheLaneAGoodPlayerWould) {
    using K = GateView::Kind;
    // The strip reaches from -12.5 to 12.5, past the outermost lanes at -11 and 11, so it lies
    // below every lane and favours none.
    const GateView strip = Gate(K::Recovery, 0, -22.7f, 1, 12.5f);
    // Some layouts differ in one thing that must turn the choice: the barrier over x3 costs 12 or
    // 5000, and the same chest is offered with ammunition weighing 1 or 0.1.
    struct Case {
        const char* name;
        std::vector<GateView> gates;
        float ammo;     // weight of one more drop of ammunition
        size_t through; // the gate the stream must fall through
    } cases[] = {
        {"the weapon first",
         {Gate(K::Multiplier, 6, -16.8f, 3), Gate(K::Unlock, -6, -19.4f, 1, 2), strip},
         1,
         1},
        {"the larger multiplier",
         {Gate(K::Multiplier, -6, -16.8f, 2), Gate(K::Multiplier, 6, -16.8f, 3), strip},
         1,
         1},
        {"a cheap barrier over x3",
         {Gate(K::Multiplier, -6, -16.8f, 2), Gate(K::Barrier, 5, -16.6f, 12), Gate(K::Multiplier, 5, -20, 3),
          strip},
         1,
         1},
        {"not a barrier that never pays",
         {Gate(K::Multiplier, -6, -16.8f, 2), Gate(K::Barrier, 5, -16.6f, 5000),
          Gate(K::Multiplier, 5, -20, 3), strip},
         1,
         0},
        {"ammunition while the stock is empty",
         {Gate(K::Multiplier, 6, -16.8f, 2), Gate(K::Treasure, -6, -19.4f, 50, 2), strip},
         1,
         0},
        {"the chest once the stock is full",
         {Gate(K::Multiplier, 6, -16.8f, 2), Gate(K::Treasure, -6, -19.4f, 50, 2), strip},
         0.1f,
         1},
    };
    for (const Case& c : cases) {
        LaneWorth worth;
        worth.ammo = c.ammo;
        // The current lane 0 lies outside each wanted gate, so staying put fails every case.
        float lane = ChooseLane(c.gates, -11, 11, 0, worth);
        // The whole drop (radius 0.3) falls inside the wanted gate.
        const GateView& gate = c.gates[c.through];
        // A gate from 2.2 to 7.8 accepts lanes from 2.5 to 7.5.
        EXPECT_TRUE(lane - 0.3f >= gate.left && lane + 0.3f <= gate.right) << c.name << ": lane " << lane;
    }
}

/// The lane choice scored the plain way: every spot of every lane through LaneValue.
float LaneByEveryValue(const std::vector<GateView>& gates, float minX, float maxX, float current,
                       const LaneWorth& worth) {
    auto robust = [&](float x, float plainBest) {
        float worst = LaneValue(gates, x, worth, plainBest);
        for (float dx : {-0.45f, 0.45f})
            worst = std::min(worst, LaneValue(gates, x + dx, worth, plainBest));
        return worst;
    };
    float plainBest = 0;
    for (float x = minX; x <= maxX + 1e-3f; x += 0.25f)
        plainBest = std::max(plainBest, robust(x, -1));
    float best = current, bestValue = robust(current, plainBest) * 1.1f;
    for (float x = minX; x <= maxX + 1e-3f; x += 0.25f) {
        float value = robust(x, plainBest);
        if (value > bestValue || (value == bestValue && std::abs(x - current) < std::abs(best - current))) {
            best = x;
            bestValue = value;
        }
    }
    return best;
}

// The chooser reuses scores between lanes and skips unchanged ones; on gates whose edges sit
// exactly on lanes and on their spots it must still choose as plain scoring does.
TEST(SimBot, ChoosesAsPlainScoringDoesOnEdgesAtLanes) {
    std::vector<float> edges;
    for (float x = -11; x <= 11 + 1e-3f; x += 0.25f)
        for (float dx : {-0.45f, 0.0f, 0.45f})
            edges.push_back(x + dx);
    std::mt19937 random(7);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    LaneChooser chooser; // one chooser for all layouts, as the bot keeps it
    for (int layout = 0; layout < 300; ++layout) {
        std::vector<GateView> gates;
        for (int i = 0, n = pick(6); i < n; ++i) {
            float a = edges[pick(int(edges.size()))], b = edges[pick(int(edges.size()))];
            gates.push_back(
                {GateView::Kind(pick(5)), std::min(a, b), std::max(a, b), -15.0f - float(i), 1 + pick(12)});
        }
        if (pick(8))
            gates.push_back({GateView::Kind::Recovery, -12.5f, 12.5f, -22.7f, 1}); // at times no gate at all
        LaneWorth worth;
        worth.ammo = pick(2) ? 1 : 0.1f;
        float current = edges[pick(int(edges.size()))];
        EXPECT_EQ(chooser.Choose(gates, -11, 11, current, worth),
                  LaneByEveryValue(gates, -11, 11, current, worth))
            << "layout " << layout;
    }
}

TEST(SimCards, ReadsEveryCardOfTheBonusTableInBothLanguages) {
    WithGame(1, [](GameApp&) {
        ConfigModel& config = Context::Interface().GetModel<ConfigModel>();
        for (int lang : {ConfigModel::Chinese, ConfigModel::English}) {
            // The language is switched before the table is fetched and the texts are built, so
            // each round reads cards in its own language.
            config.LangIndex = lang;
            std::set<CardKind> kinds;
            for (const RewardBonusData& entry :
                 Context::Interface().GetSystem<RewardBonusManager>().RewardBonusDatas()) {
                // The last listed value fills the text, and the reader has to find that same
                // number again; an entry without values must read as 0.
                int value = entry.Values.empty() ? 0 : entry.Values.back();
                CardRead card =
                    ReadCard({entry.Ico, "buff_bg0", entry.TypeName, TextFormat(entry.Content, {value}), {}});
                EXPECT_NE(card.kind, CardKind::Unknown) << entry.Content;
                EXPECT_EQ(card.value, value) << entry.Content;
                kinds.insert(card.kind);
            }
            EXPECT_EQ(kinds.size(), 9u) << "language " << lang << ": two cards read as the same kind";
        }
        return 0;
    });
}

TEST(SimCards, TakesHealthWhenHurtAndPowerOtherwise) {
    WithGame(1, [](GameApp&) {
        const ConfigModel& config = Context::Interface().GetModel<ConfigModel>();
        // The fourth field carries the language entry of textId with value filled in, as on a real
        // card.
        auto option = [&](int textId, int value) {
            return WeaponOption{"", "", "", TextFormat(config.GetLangs(textId).value_or(""), {value}), {}};
        };
        WeaponOption heal = option(2, 50), attack = option(3, 10), ammo = option(7, 50),
                     shells = option(14, 0);
        // The expected number is an index into the options. Healing wins at 0.3 health, attack
        // beats it at full health although it stands second, and shells beat both attack and
        // ammunition.
        struct Case {
            float hpShare;
            std::array<const WeaponOption*, 3> options;
            int expected;
        } cases[] = {{0.3f, {&attack, &heal, &ammo}, 1},
                     {1.0f, {&heal, &attack, &ammo}, 1},
                     {1.0f, {&attack, &ammo, &shells}, 2}};
        for (const Case& c : cases)
            EXPECT_EQ(PickCard(c.options, c.hpShare, 0), c.expected) << "health " << c.hpShare;
        return 0;
    });
}

TEST(SimBench, ReportsTheFrameCostOfTheLastLevel) {
    nlohmann::json result = WithGame(1, [](GameApp& app) { return BenchBattle(app, 19, 10); });
    // Timings depend on the machine, so the checks ask only that each figure is positive and that
    // the median does not exceed the maximum.
    for (const char* field : {"mean_ms", "p50_ms", "p99_ms", "max_ms", "sim_seconds_per_wall_second"})
        EXPECT_GT(result[field].get<double>(), 0.0) << field;
    EXPECT_LE(result["p50_ms"].get<double>(), result["max_ms"].get<double>());
}

} // namespace
} // namespace zc
