// Stamina recovery and the daily check-in when the device clock misbehaves: moved back and
// forward, across midnight and daylight-saving changes, in another time zone, with stored times
// ahead of the clock, and with stored counts at their limits. Each row is a series of launches of
// the real panels over one store.
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>

#include "game/ui/Checkin.h"
#include "game/ui/TopMessage.h"
#include "tests/game/ui/MetaScene.h"

namespace zc::test {
namespace {

// Device time zones as POSIX rules, so the rows need no time-zone database.
constexpr const char* Utc = "UTC0";
constexpr const char* Berlin = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* NewYork = "EST5EDT,M3.2.0,M11.1.0";

/// What the player does in one session.
enum class Act {
    None,
    Sign,  ///< asks the check-in panel to sign
    Spend, ///< enters a level: 5 stamina
    Point, ///< keeps the top bar open for 1200 s, one point regained
};

struct Session {
    const char* zone;
    /// The device's local time at launch, or "+N": N real seconds after the previous run's time.
    const char* at;
    Act act = Act::None;
    /// When set, the device clock is moved to this local time during the run, before the act.
    const char* actAt = nullptr;
};

struct Row {
    const char* name;
    int stamina;
    const char* lastTimeKey;
    int consecutiveDays;
    const char* lastSignDay;
    std::vector<Session> sessions;
    int expectedStamina;
    int expectedDays;
    int expectedSignIns; ///< sign-ins that paid coins over all runs
    bool expectedSigned; ///< HasSignedToday after the last run
    int coins = 0;
    std::optional<int> expectedCoins{};
    /// The top bar's countdown one frame after the last launch, when set.
    const char* expectedCountdown = nullptr;
};

constexpr int MaxInt = std::numeric_limits<int>::max();

class ClockFaultTest : public MetaScene {
protected:
    ClockFaultTest() {
        const char* zone = std::getenv("TZ");
        savedZone_ = zone ? std::optional<std::string>(zone) : std::nullopt;
    }
    ~ClockFaultTest() override {
        if (savedZone_)
            setenv("TZ", savedZone_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    static void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    TopMessage& Bar() { return *dynamic_cast<TopMessage*>(Ui().Find("TopMessage")); }

    /// Seeds the store as a previous build left it.
    void Store(const Row& row) {
        prefs->Put("StaminaBar", row.stamina);
        prefs->Put("LastTimeKey", std::string(row.lastTimeKey));
        prefs->Put("ConsecutiveDays", row.consecutiveDays);
        prefs->Put("Coin", row.coins);
        if (*row.lastSignDay) prefs->Put("LastSignDay", std::string(row.lastSignDay));
    }
    /// A new launch on the same store, at the run's zone and time.
    void Relaunch(const Session& run) {
        std::map<std::string, PrefValue> kept = prefs->Values();
        const std::string previous = Clock::NowText();
        Restart();
        for (auto& [key, value] : kept)
            prefs->Put(key, value);
        UseZone(run.zone);
        if (run.at[0] == '+') {
            ASSERT_TRUE(Clock::SetNow(previous));
            Clock::Advance(std::atoll(run.at + 1));
        } else {
            ASSERT_TRUE(Clock::SetNow(run.at));
        }
        Launch();
    }
    /// Plays the run's act; true when it paid a sign-in (which leaves its reward text).
    bool Play(const Session& run) {
        if (run.actAt) {
            EXPECT_TRUE(Clock::SetNow(run.actAt));
        }
        Game().GetItem = "";
        switch (run.act) {
        case Act::None:
            break;
        case Act::Sign:
            Open<Checkin>("Checkin", 1).OnSignButtonClicked();
            break;
        case Act::Spend:
            Game().StaminaBar = Game().StaminaBar.Value() - 5;
            break;
        case Act::Point:
            // 1200 s with the top bar open: the in-run timer and the device clock move together.
            Clock::Advance(static_cast<int64_t>(TopMessage::RecoverySeconds));
            Bar().timer = TopMessage::RecoverySeconds - 0.1f;
            Frames(1, 0.25f);
            break;
        }
        return !Game().GetItem.Value().empty();
    }
    std::string Countdown() {
        Frames(1);
        Text* label = Bar().StaminaBarText_time.Get();
        return label ? label->text : "";
    }

private:
    std::optional<std::string> savedZone_;
};

TEST_F(ClockFaultTest, StaminaAndCheckinOverLaunchesWithAFaultyClock) {
    const Row rows[] = {
        // Stamina: a stored 10 and its time, then launches. Elapsed time is real time from the
        // stored local time to the clock's, read in the device's zone as it is at launch.
        {"minutes back and forward again, nothing changed",
         10,
         "2026-12-22 08:00:00",
         0,
         "",
         {{Utc, "2026-12-22 07:30:00"}, {Utc, "2026-12-22 08:10:00"}},
         10,
         0,
         0,
         false},
        // A stamina change stores the clock's time: back in the run, then forward, pays the difference.
        {"minutes back, a point in the run, then forward again",
         10,
         "2026-12-22 08:00:00",
         0,
         "",
         {{Utc, "2026-12-22 07:30:00", Act::Point}, {Utc, "2026-12-22 08:20:00"}},
         12,
         0,
         0,
         false},
        {"hours back, a level entered, then forward again",
         20,
         "2026-12-22 08:00:00",
         0,
         "",
         {{Utc, "2026-12-22 02:00:00", Act::Spend}, {Utc, "2026-12-22 08:30:00"}},
         30,
         0,
         0,
         false},
        {"a day back and forward again, nothing changed",
         10,
         "2026-12-22 08:00:00",
         0,
         "",
         {{Utc, "2026-12-21 08:00:00"}, {Utc, "2026-12-22 08:10:00"}},
         10,
         0,
         0,
         false},
        {"a year back and forward again, nothing changed",
         10,
         "2026-12-22 08:00:00",
         0,
         "",
         {{Utc, "2025-12-22 08:00:00"}, {Utc, "2026-12-22 08:10:00"}},
         10,
         0,
         0,
         false},
        {"a year back, a level entered, then forward again",
         10,
         "2026-12-22 08:00:00",
         0,
         "",
         {{Utc, "2025-12-22 08:00:00", Act::Spend}, {Utc, "2026-12-22 08:10:00"}},
         30,
         0,
         0,
         false},
        // The remainder keeps its sign: 3000 s ahead waits 1200 + 600 s for the next point.
        {"stored time 50 minutes ahead: nothing, and a countdown from 30:00",
         10,
         "2026-12-22 08:50:00",
         0,
         "",
         {{Utc, "2026-12-22 08:00:00"}},
         10,
         0,
         0,
         false,
         0,
         std::nullopt,
         "30:00"},
        {"stored time a year ahead grants nothing, and the next change ends the wait",
         10,
         "2027-12-22 08:00:00",
         0,
         "",
         {{Utc, "2026-12-22 08:00:00"},
          {Utc, "2026-12-22 09:00:00", Act::Point},
          {Utc, "2026-12-23 08:00:00"}},
         30,
         0,
         0,
         false},
        {"stored time years ahead, a level entered, then two hours later",
         10,
         "2040-01-01 00:00:00",
         0,
         "",
         {{Utc, "2026-12-22 08:00:00", Act::Spend}, {Utc, "2026-12-22 10:00:00"}},
         11,
         0,
         0,
         false,
         0,
         std::nullopt,
         "20:00"},
        {"clocks go forward: 20 real minutes are one point",
         10,
         "2026-03-29 01:50:00",
         0,
         "",
         {{Berlin, "2026-03-29 03:10:00"}},
         11,
         0,
         0,
         false},
        // 02:10 comes twice that night; the second one is 90 minutes after 01:40.
        {"clocks go back: 90 real minutes are four points",
         20,
         "2026-10-25 01:40:00",
         0,
         "",
         {{Berlin, "2026-10-25 01:40:00", Act::Spend}, {Berlin, "2026-10-25 02:10:00"}},
         19,
         0,
         0,
         false},
        // A local time carries no zone: a move west reads as the clock moving back, a move east as
        // the clock moving forward.
        {"time zone moved west and back",
         10,
         "2026-12-22 14:00:00",
         0,
         "",
         {{NewYork, "2026-12-22 08:20:00", Act::Point}, {Berlin, "2026-12-22 15:00:00"}},
         30,
         0,
         0,
         false},
        {"time zone moved east",
         10,
         "2026-12-22 08:00:00",
         0,
         "",
         {{Berlin, "2026-12-22 14:20:00"}},
         29,
         0,
         0,
         false},
        // 23:59:59 UTC on the last day of 1969 is the instant -1, a real time and no error.
        {"stored the second before 1970, twenty minutes on",
         10,
         "1969-12-31 23:59:59",
         0,
         "",
         {{Utc, "1970-01-01 00:19:59"}},
         11,
         0,
         0,
         false,
         0,
         std::nullopt,
         "20:00"},

        // Check-in: a full bar, so that only the check-in moves. A stored date other than today's,
        // later ones too, is not signed.
        {"signed tomorrow, then the clock back to today and forward again",
         30,
         "2026-12-22 08:00:00",
         3,
         "2026-12-21 00:00:00",
         {{Utc, "2026-12-22 09:00:00", Act::Sign},
          {Utc, "2026-12-23 09:00:00", Act::Sign},
          {Utc, "2026-12-22 10:00:00", Act::Sign},
          {Utc, "2026-12-23 10:00:00", Act::Sign},
          {Utc, "2026-12-24 09:00:00", Act::Sign}},
         30,
         8,
         5,
         true},
        {"stored sign-in a year ahead",
         30,
         "2026-12-22 08:00:00",
         2,
         "2027-12-22 00:00:00",
         {{Utc, "2026-12-22 09:00:00", Act::Sign}},
         30,
         3,
         1,
         true},
        {"stored sign-in on the last day there is",
         30,
         "2026-12-22 08:00:00",
         2,
         "9999-12-31 00:00:00",
         {{Utc, "2026-12-22 09:00:00", Act::Sign}, {Utc, "2026-12-23 09:00:00", Act::Sign}},
         30,
         4,
         2,
         true},
        {"nine signed, the ninth dated tomorrow: a new cycle",
         30,
         "2026-12-22 08:00:00",
         9,
         "2026-12-23 00:00:00",
         {{Utc, "2026-12-22 09:00:00", Act::Sign}},
         30,
         1,
         1,
         true},
        {"across midnight",
         30,
         "2026-12-22 08:00:00",
         0,
         "",
         {{Utc, "2026-12-22 23:59:50", Act::Sign}, {Utc, "2026-12-23 00:00:05", Act::Sign}},
         30,
         2,
         2,
         true},
        {"clock moved back during the run to the signed day",
         30,
         "2026-12-22 08:00:00",
         1,
         "2026-12-21 00:00:00",
         {{Utc, "2026-12-22 09:00:00", Act::Sign, "2026-12-21 09:00:00"},
          {Utc, "2026-12-22 09:00:00", Act::Sign}},
         30,
         3,
         2,
         true},
        {"clocks go back on the night after a sign-in",
         30,
         "2026-12-22 08:00:00",
         0,
         "",
         {{Berlin, "2026-10-24 23:30:00", Act::Sign}, {Berlin, "+5400", Act::Sign}},
         30,
         2,
         2,
         true},
        {"time zone moved west across midnight",
         30,
         "2026-12-22 08:00:00",
         4,
         "2026-12-23 00:00:00",
         {{NewYork, "2026-12-22 19:10:00", Act::Sign}},
         30,
         5,
         1,
         true},
        {"time zone moved east across midnight",
         30,
         "2026-12-22 08:00:00",
         4,
         "2026-12-22 00:00:00",
         {{Berlin, "2026-12-23 02:10:00", Act::Sign}},
         30,
         5,
         1,
         true},
        {"a sign-in with coins at the limit keeps the limit",
         30,
         "2026-12-22 08:00:00",
         0,
         "",
         {{Utc, "2026-12-22 09:00:00", Act::Sign}},
         30,
         1,
         1,
         true,
         MaxInt,
         MaxInt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Restart();
        Store(row);
        int signIns = 0;
        for (const Session& session : row.sessions) {
            Relaunch(session);
            if (Play(session)) ++signIns;
        }
        EXPECT_EQ(Game().StaminaBar.Value(), row.expectedStamina);
        EXPECT_EQ(Game().ConsecutiveDays.Value(), row.expectedDays);
        EXPECT_EQ(signIns, row.expectedSignIns);
        EXPECT_EQ(Game().HasSignedToday.Value(), row.expectedSigned);
        if (row.expectedCoins) {
            EXPECT_EQ(Game().Coin.Value(), *row.expectedCoins);
        }
        if (row.expectedCountdown) {
            EXPECT_EQ(Countdown(), row.expectedCountdown);
        }
    }
}

} // namespace
} // namespace zc::test
