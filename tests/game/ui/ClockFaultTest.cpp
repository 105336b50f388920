// Stamina recovery and the daily check-in when the device clock misbehaves: moved back and
// forward, across midnight and daylight-saving changes, in another time zone, with stored times
// ahead of the clock. Each row is a series of launches of the real panels over one store.
#include <cstdlib>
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
};

class ClockFaultTest : public MetaScene {
  protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        savedZone_ = zone ? std::optional<std::string>(zone) : std::nullopt;
        MetaScene::SetUp();
    }
    void TearDown() override {
        MetaScene::TearDown();
        if (savedZone_) setenv("TZ", savedZone_->c_str(), 1);
        else unsetenv("TZ");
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
    /// Plays the run's act; true when it paid a sign-in.
    bool Play(const Session& run) {
        if (run.actAt) EXPECT_TRUE(Clock::SetNow(run.actAt));
        const int coins = Game().Coin.Value();
        switch (run.act) {
        case Act::None: break;
        case Act::Sign: Open<Checkin>("Checkin", 1).OnSignButtonClicked(); break;
        case Act::Spend: Game().StaminaBar = Game().StaminaBar.Value() - 5; break;
        case Act::Point:
            // 1200 s with the top bar open: the in-run timer and the device clock move together.
            Clock::Advance(static_cast<int64_t>(TopMessage::RecoverySeconds));
            Bar().timer = TopMessage::RecoverySeconds - 0.1f;
            Frames(1, 0.25f);
            break;
        }
        return Game().Coin.Value() > coins;
    }

  private:
    std::optional<std::string> savedZone_;
};

TEST_F(ClockFaultTest, RecoveryAndCheckinGrantNoMoreThanTheTimeThatPassed) {
    const Row rows[] = {
        // Stamina: a stored 10 and its time, then launches.
        {"minutes back and forward again, nothing changed", 10, "2026-12-22 08:00:00", 0, "",
         {{Utc, "2026-12-22 07:30:00"}, {Utc, "2026-12-22 08:10:00"}}, 10, 0, 0, false},
        {"minutes back, a point in the run, then forward again", 10, "2026-12-22 08:00:00", 0, "",
         {{Utc, "2026-12-22 07:30:00", Act::Point}, {Utc, "2026-12-22 08:20:00"}}, 11, 0, 0, false},
        {"hours back, a level entered, then forward again", 20, "2026-12-22 08:00:00", 0, "",
         {{Utc, "2026-12-22 02:00:00", Act::Spend}, {Utc, "2026-12-22 08:30:00"}}, 16, 0, 0, false},
        {"a day back and forward again, nothing changed", 10, "2026-12-22 08:00:00", 0, "",
         {{Utc, "2026-12-21 08:00:00"}, {Utc, "2026-12-22 08:10:00"}}, 10, 0, 0, false},
        {"a year back and forward again, nothing changed", 10, "2026-12-22 08:00:00", 0, "",
         {{Utc, "2025-12-22 08:00:00"}, {Utc, "2026-12-22 08:10:00"}}, 10, 0, 0, false},
        // Further back than a full bar takes: the stored time leads by 10 h at most, so the
        // forward move grants what a forward move grants, a full bar at most.
        {"a year back, a level entered, then forward again", 10, "2026-12-22 08:00:00", 0, "",
         {{Utc, "2025-12-22 08:00:00", Act::Spend}, {Utc, "2026-12-22 08:10:00"}}, 30, 0, 0, false},
        {"stored time a year ahead grants nothing, and the next change ends the wait", 10,
         "2027-12-22 08:00:00", 0, "",
         {{Utc, "2026-12-22 08:00:00"}, {Utc, "2026-12-22 09:00:00", Act::Point}, {Utc, "2026-12-23 08:00:00"}},
         30, 0, 0, false},
        {"clocks go forward: 20 real minutes are one point", 10, "2026-03-29 01:50:00", 0, "",
         {{Berlin, "2026-03-29 03:10:00"}}, 11, 0, 0, false},
        // 02:10 comes twice that night; the second one is 90 minutes after 01:40.
        {"clocks go back: 90 real minutes are four points", 20, "2026-10-25 01:40:00", 0, "",
         {{Berlin, "2026-10-25 01:40:00", Act::Spend}, {Berlin, "2026-10-25 02:10:00"}}, 19, 0, 0, false},
        {"time zone moved west and back", 10, "2026-12-22 14:00:00", 0, "",
         {{NewYork, "2026-12-22 08:20:00", Act::Point}, {Berlin, "2026-12-22 15:00:00"}}, 13, 0, 0, false},
        // A local time carries no zone: a move east reads as the clock moving forward.
        {"time zone moved east", 10, "2026-12-22 08:00:00", 0, "", {{Berlin, "2026-12-22 14:20:00"}}, 29, 0, 0,
         false},

        // Check-in: a full bar, so that only the check-in moves.
        {"signed tomorrow, then the clock back to today and forward again", 30, "2026-12-22 08:00:00", 3,
         "2026-12-21 00:00:00",
         {{Utc, "2026-12-22 09:00:00", Act::Sign},
          {Utc, "2026-12-23 09:00:00", Act::Sign},
          {Utc, "2026-12-22 10:00:00", Act::Sign},
          {Utc, "2026-12-23 10:00:00", Act::Sign},
          {Utc, "2026-12-24 09:00:00", Act::Sign}},
         30, 6, 3, true},
        {"stored sign-in a year ahead", 30, "2026-12-22 08:00:00", 2, "2027-12-22 00:00:00",
         {{Utc, "2026-12-22 09:00:00", Act::Sign}}, 30, 2, 0, true},
        {"nine signed, the ninth dated tomorrow", 30, "2026-12-22 08:00:00", 9, "2026-12-23 00:00:00",
         {{Utc, "2026-12-22 09:00:00", Act::Sign}}, 30, 9, 0, true},
        {"across midnight", 30, "2026-12-22 08:00:00", 0, "",
         {{Utc, "2026-12-22 23:59:50", Act::Sign}, {Utc, "2026-12-23 00:00:05", Act::Sign}}, 30, 2, 2, true},
        {"clock moved back during the run to the signed day", 30, "2026-12-22 08:00:00", 1, "2026-12-21 00:00:00",
         {{Utc, "2026-12-22 09:00:00", Act::Sign, "2026-12-21 09:00:00"}, {Utc, "2026-12-22 09:00:00", Act::Sign}},
         30, 2, 1, true},
        {"clocks go back on the night after a sign-in", 30, "2026-12-22 08:00:00", 0, "",
         {{Berlin, "2026-10-24 23:30:00", Act::Sign}, {Berlin, "+5400", Act::Sign}}, 30, 2, 2, true},
        {"time zone moved west across midnight", 30, "2026-12-22 08:00:00", 4, "2026-12-23 00:00:00",
         {{NewYork, "2026-12-22 19:10:00", Act::Sign}}, 30, 4, 0, true},
        {"time zone moved east across midnight", 30, "2026-12-22 08:00:00", 4, "2026-12-22 00:00:00",
         {{Berlin, "2026-12-23 02:10:00", Act::Sign}}, 30, 5, 1, true},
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
    }
}

} // namespace
} // namespace zc::test
