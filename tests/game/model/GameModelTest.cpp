// Loading, persistence order and check-in derivation of the progress model.
#include "game/model/GameModel.h"

#include <algorithm>
#include <limits>

#include "game/model/DataFixture.h"

namespace zc::test {

using GameModelTest = DataFixture;

TEST_F(GameModelTest, FirstLaunchDefaultsWriteNothing) {
    GameModel& game = Start().GetModel<GameModel>();
    EXPECT_EQ(game.PassLevel.Value(), 0);
    EXPECT_EQ(game.NowLevelIndex.Value(), 0);
    EXPECT_EQ(game.StaminaBar.Value(), 30);
    EXPECT_EQ(game.Coin.Value(), 0);
    EXPECT_EQ(game.HeroIndex.Value(), 0);
    EXPECT_EQ(game.ConsecutiveDays.Value(), 0);
    EXPECT_FALSE(game.HasSignedToday.Value());
    EXPECT_EQ(game.LastSignDay.Value(), "");
    EXPECT_EQ(game.GetItem.Value(), "");
    EXPECT_EQ(game.LastTimeKey.Value(), Now);
    EXPECT_FALSE(prefs->HasKey("LastTimeKey"));
    EXPECT_TRUE(prefs->writes.empty());
}

TEST_F(GameModelTest, StoredValuesLoadWithoutWritingBack) {
    prefs->Seed("StaminaBar", 0);
    prefs->Seed("Coin", 1234);
    prefs->Seed("PassLevel", 3);
    prefs->Seed("HeroIndex", 2);
    prefs->Seed("ConsecutiveDays", 4);
    prefs->Seed("LastTimeKey", std::string("2026-12-21 10:00:00"));
    GameModel& game = Start().GetModel<GameModel>();
    EXPECT_EQ(game.StaminaBar.Value(), 0); // a stored 0 is not a missing key
    EXPECT_EQ(game.Coin.Value(), 1234);
    EXPECT_EQ(game.PassLevel.Value(), 3);
    EXPECT_EQ(game.NowLevelIndex.Value(), 3);
    EXPECT_EQ(game.HeroIndex.Value(), 2);
    EXPECT_EQ(game.ConsecutiveDays.Value(), 4);
    EXPECT_EQ(game.LastTimeKey.Value(), "2026-12-21 10:00:00");
    EXPECT_TRUE(prefs->writes.empty());
}

TEST_F(GameModelTest, StaminaChangeStoresTimeBeforeStamina) {
    GameModel& game = Start().GetModel<GameModel>();
    Clock::SetNow("2026-12-22 09:15:00");
    game.StaminaBar = 25;
    EXPECT_EQ(prefs->writes, (std::vector<std::string>{"LastTimeKey", "StaminaBar"}));
    EXPECT_EQ(prefs->GetString("LastTimeKey"), "2026-12-22 09:15:00");
    EXPECT_EQ(prefs->GetInt("StaminaBar"), 25);

    prefs->writes.clear();
    game.StaminaBar = 25;
    EXPECT_TRUE(prefs->writes.empty());
}

// The launch time stands in for a missing "LastTimeKey" without being stored; a stamina change in
// that same second must still store it, or the next launch loses the offline recovery.
TEST_F(GameModelTest, StaminaChangeAtLaunchTimeStillStoresTheTime) {
    GameModel& game = Start().GetModel<GameModel>();
    game.StaminaBar = 25;
    EXPECT_EQ(prefs->writes, (std::vector<std::string>{"LastTimeKey", "StaminaBar"}));
    EXPECT_EQ(prefs->GetString("LastTimeKey"), Now);
}

// A stamina change stores the clock's time, whatever the stored one was; the time away is signed,
// negative for a stored time ahead of the clock.
TEST_F(GameModelTest, StaminaChangeStoresTheClockTime) {
    struct Case {
        const char* stored;
        const char* clockAtChange; ///< the clock moved during the run, or null
        const char* recorded;
        int64_t secondsAway; ///< at load
    };
    const Case cases[] = {
        {"2026-12-22 07:00:00", nullptr, "2026-12-22 08:00:00", 3600},
        {"2026-12-22 08:30:00", nullptr, "2026-12-22 08:00:00", -1800},
        {"2028-01-01 00:00:00", "2026-12-22 08:20:00", "2026-12-22 08:20:00", -32371200},
        {"2026-12-22 07:00:00", "2026-12-22 06:00:00", "2026-12-22 06:00:00", 3600}, // moved back in the run
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        DataArchitecture::ResetForTests();
        Clock::SetNow(Now);
        prefs->Seed("LastTimeKey", std::string(c.stored));
        GameModel& game = Start().GetModel<GameModel>();
        EXPECT_EQ(game.SecondsSinceStaminaChange(), c.secondsAway);
        if (c.clockAtChange) Clock::SetNow(c.clockAtChange);
        game.StaminaBar = game.StaminaBar.Value() - 5;
        EXPECT_EQ(prefs->GetString("LastTimeKey"), c.recorded);
    }
}

// Values the game never writes (an edited save with its checksum made good) give way to the
// defaults with a log line; the edges of what the game writes load as they are.
TEST_F(GameModelTest, ForgedValuesFallBackToTheDefaults) {
    constexpr int MaxInt = std::numeric_limits<int>::max();
    struct Case {
        const char* key;
        int stored;
        int loaded;
    };
    const Case cases[] = {
        {"StaminaBar", -50, 30}, {"StaminaBar", 0, 0},     {"StaminaBar", MaxInt, MaxInt},
        {"Coin", -1, 0},         {"Coin", MaxInt, MaxInt}, {"PassLevel", 500, 0},
        {"PassLevel", -3, 0},    {"PassLevel", 19, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.stored);
        DataArchitecture::ResetForTests();
        prefs->Clear();
        prefs->writes.clear();
        prefs->Seed(c.key, c.stored);
        LogCapture log;
        GameModel& game = Start().GetModel<GameModel>();
        const std::string key = c.key;
        const int loaded = key == "StaminaBar" ? game.StaminaBar : key == "Coin" ? game.Coin : game.PassLevel;
        EXPECT_EQ(loaded, c.loaded);
        if (key == "PassLevel") {
            EXPECT_EQ(game.NowLevelIndex.Value(), c.loaded);
        }
        const bool logged = std::any_of(log.lines.begin(), log.lines.end(), [&](const std::string& line) {
            return line.find(key) != std::string::npos &&
                   line.find(std::to_string(c.stored)) != std::string::npos;
        });
        EXPECT_EQ(logged, c.stored != c.loaded);
        EXPECT_TRUE(prefs->writes.empty());
    }
}

TEST_F(GameModelTest, PassLevelMovesNowLevelIndexBeforeStoring) {
    prefs->Seed("PassLevel", 3);
    GameModel& game = Start().GetModel<GameModel>();
    int storedWhenNowLevelMoved = -1;
    game.NowLevelIndex.Register([&](int) { storedWhenNowLevelMoved = prefs->GetInt("PassLevel"); });
    game.PassLevel = 4;
    EXPECT_EQ(game.NowLevelIndex.Value(), 4);
    EXPECT_EQ(storedWhenNowLevelMoved, 3);
    EXPECT_EQ(prefs->GetInt("PassLevel"), 4);
}

TEST_F(GameModelTest, EveryPersistedValueWritesItsKey) {
    GameModel& game = Start().GetModel<GameModel>();
    game.Coin = 77;
    game.ConsecutiveDays = 5;
    game.HeroIndex = 1;
    game.LastSignDay = "2026-12-22 00:00:00";
    game.GetItem = "icon_Coins#100"; // not persisted
    EXPECT_EQ(prefs->writes,
              (std::vector<std::string>{"Coin", "ConsecutiveDays", "HeroIndex", "LastSignDay"}));
    EXPECT_EQ(prefs->GetInt("Coin"), 77);
    EXPECT_EQ(prefs->GetInt("ConsecutiveDays"), 5);
    EXPECT_EQ(prefs->GetInt("HeroIndex"), 1);
    EXPECT_EQ(prefs->GetString("LastSignDay"), "2026-12-22 00:00:00");
}

TEST_F(GameModelTest, SignedTodayForTodaysDateOnly) {
    struct Case {
        const char* lastSignDay;
        bool signedToday;
    };
    const Case cases[] = {
        {"2026-12-22 00:00:00", true},                         // today at midnight
        {"2026-12-21 00:00:00", false},                        // yesterday
        {"2026-12-23 00:00:00", false},                        // tomorrow: the device clock set back
        {"9999-12-31 00:00:00", false}, {"2026-12-22", false}, // does not parse
        {"yesterday", false},           {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastSignDay);
        DataArchitecture::ResetForTests();
        prefs->Seed("LastSignDay", std::string(c.lastSignDay));
        EXPECT_EQ(Start().GetModel<GameModel>().HasSignedToday.Value(), c.signedToday);
    }
}

} // namespace zc::test
