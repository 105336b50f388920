// The wall clock's strict text form, its civil arithmetic and its fixable "now".
#include "game/frame/Clock.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

namespace zc::test {

TEST(Clock, ParsesOnlyTheExactForm) {
    struct Case {
        const char* text;
        bool parses;
    };
    const Case cases[] = {
        {"2026-12-22 08:00:00", true},  {"2024-02-29 23:59:59", true},  // leap day
        {"2000-02-29 00:00:00", true},                                  // divisible by 400
        {"0001-01-01 00:00:00", true},  {"2026-02-29 00:00:00", false}, // not a leap year
        {"1900-02-29 00:00:00", false},                                 // divisible by 100
        {"2026-04-31 00:00:00", false}, {"2026-00-10 00:00:00", false},   {"2026-13-10 00:00:00", false},
        {"2026-12-00 00:00:00", false}, {"2026-12-22 24:00:00", false},   {"2026-12-22 23:60:00", false},
        {"2026-12-22 23:59:60", false}, {"0000-01-01 00:00:00", false},   {"2026-12-22", false},
        {"2026-12-22 8:00:00", false},  {"2026-12-22 08:00:00 ", false},  {" 2026-12-22 08:00:00", false},
        {"2026/12/22 08:00:00", false}, {"2026-12-22T08:00:00", false},   {"2026-1a-22 08:00:00", false},
        {"+026-12-22 08:00:00", false}, {"12/22/2026 8:00:00 AM", false}, {"", false},
    };
    for (const Case& c : cases) {
        auto parsed = Clock::Parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.parses) << '"' << c.text << '"';
        if (parsed) {
            EXPECT_EQ(Clock::Format(*parsed), c.text);
        }
    }
}

// Differences are taken on the wall-clock values, so the zone's daylight-saving changes move nothing.
TEST(Clock, DifferencesIgnoreDaylightSaving) {
    const char* previousZone = std::getenv("TZ");
    std::string saved = previousZone ? previousZone : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    struct Case {
        const char* from;
        const char* to;
        int64_t seconds;
        int64_t wholeDays;
    };
    const Case cases[] = {
        {"2026-03-28 00:00:00", "2026-03-29 00:30:00", 86400 + 1800, 1}, // clocks go forward on the 29th
        {"2026-03-29 00:00:00", "2026-03-30 00:00:00", 86400, 1},
        {"2026-10-24 12:00:00", "2026-10-25 12:00:00", 86400, 1}, // and back on 25 October
        {"2026-10-25 00:00:00", "2026-10-25 03:00:00", 10800, 0},
        {"2026-12-22 00:00:00", "2026-12-21 23:00:00", -3600, 0}, // truncated towards zero
        {"2026-12-22 00:00:00", "2026-12-20 12:00:00", -129600, -1},
        {"2024-02-28 00:00:00", "2024-03-01 00:00:00", 2 * 86400, 2},
        {"2026-12-31 23:59:59", "2027-01-01 00:00:00", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        DateTime from = *Clock::Parse(c.from);
        DateTime to = *Clock::Parse(c.to);
        EXPECT_EQ(Clock::SecondsBetween(from, to), c.seconds);
        EXPECT_EQ(Clock::WholeDaysBetween(from, to), c.wholeDays);
        EXPECT_EQ(Clock::AddSeconds(from, c.seconds), to);
    }
    if (previousZone)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(Clock, FixedNowCanBeAdvancedAndCleared) {
    ASSERT_TRUE(Clock::SetNow("2026-12-31 23:30:00"));
    EXPECT_EQ(Clock::NowText(), "2026-12-31 23:30:00");
    EXPECT_EQ(Clock::Format(Clock::Today()), "2026-12-31 00:00:00");
    Clock::Advance(1800);
    EXPECT_EQ(Clock::NowText(), "2027-01-01 00:00:00");
    Clock::Advance(-86400 * 366);
    EXPECT_EQ(Clock::NowText(), "2025-12-31 00:00:00");

    EXPECT_FALSE(Clock::SetNow("tomorrow"));
    EXPECT_EQ(Clock::NowText(), "2025-12-31 00:00:00"); // unchanged

    Clock::ClearNow();
    EXPECT_TRUE(Clock::Parse(Clock::NowText()).has_value());
    EXPECT_NE(Clock::Now().year, 2025);
}

TEST(Clock, DayCountsMatchTheCalendar) {
    EXPECT_EQ(Clock::DaysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(Clock::DaysFromCivil(2000, 3, 1), 11017);
    EXPECT_EQ(Clock::DaysFromCivil(1969, 12, 31), -1);
    // Every day of four centuries round-trips through the day count.
    DateTime day{1900, 1, 1};
    for (int64_t n = Clock::DaysFromCivil(1900, 1, 1); n < Clock::DaysFromCivil(2300, 1, 1); ++n) {
        ASSERT_EQ(Clock::DaysFromCivil(day.year, day.month, day.day), n);
        ASSERT_TRUE(Clock::Parse(Clock::Format(day)).has_value()) << Clock::Format(day);
        day = Clock::AddSeconds(day, 86400);
    }
}

/// Sets the device zone (a POSIX rule) for one test and puts the previous one back.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        const char* previous = std::getenv("TZ");
        if (previous) saved_ = previous;
        hadZone_ = previous != nullptr;
        Use(zone);
    }
    ~ZoneScope() {
        if (hadZone_)
            Use(saved_.c_str());
        else
            unsetenv("TZ");
        tzset();
        Clock::ClearNow();
    }
    static void Use(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::string saved_;
    bool hadZone_ = false;
};

constexpr const char* Berlin = "CET-1CEST,M3.5.0,M10.5.0/3";

// Real time between two local times goes through the zone: the hour the clocks skip in March is
// no time, the hour they repeat in October is an hour, and a repeated time reads as its later one.
TEST(Clock, InstantsCountRealTimeAcrossDaylightSaving) {
    ZoneScope zone(Berlin);
    struct Case {
        const char* from;
        const char* to;
        int64_t seconds;
    };
    const Case cases[] = {
        {"2026-03-29 01:50:00", "2026-03-29 03:10:00", 1200},
        {"2026-03-28 12:00:00", "2026-03-29 12:00:00", 82800},
        {"2026-10-25 01:30:00", "2026-10-25 02:30:00", 7200}, // the second 02:30
        {"2026-10-24 12:00:00", "2026-10-25 12:00:00", 90000},
        {"2026-03-29 01:30:00", "2026-03-29 02:30:00", 3600}, // skipped: read as 03:30
        {"2026-12-22 08:00:00", "2026-12-22 08:00:01", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_EQ(Clock::Instant(*Clock::Parse(c.to)) - Clock::Instant(*Clock::Parse(c.from)), c.seconds);
    }
}

// The fixed "now" is an instant: advancing it is real time, and another zone reads it anew.
TEST(Clock, FixedNowIsAnInstantReadInTheDeviceZone) {
    ZoneScope zone(Berlin);
    ASSERT_TRUE(Clock::SetNow("2026-03-29 01:50:00"));
    Clock::Advance(1200);
    EXPECT_EQ(Clock::NowText(), "2026-03-29 03:10:00");
    ASSERT_TRUE(Clock::SetNow("2026-12-22 14:00:00"));
    ZoneScope::Use("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(Clock::NowText(), "2026-12-22 08:00:00");
    EXPECT_EQ(Clock::Format(Clock::Today()), "2026-12-22 00:00:00");
    ZoneScope::Use("UTC0");
    EXPECT_EQ(Clock::NowText(), "2026-12-22 13:00:00");
    EXPECT_EQ(Clock::NowInstant(), Clock::Instant(*Clock::Parse("2026-12-22 13:00:00")));
}

} // namespace zc::test
