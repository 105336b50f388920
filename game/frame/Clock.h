// The game's wall clock: civil local date-times in one fixed text form. Calendar days are
// counted on the civil values as written, so a daylight-saving change never moves a day
// boundary; real elapsed time goes through the device's time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zc {

/// A civil (wall-clock) date and time; no time zone attached.
struct DateTime {
    int year = 1970;
    int month = 1; ///< 1..12
    int day = 1;   ///< 1..days in the month
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const DateTime&) const = default;
};

namespace Clock {

/// The text form "yyyy-MM-dd HH:mm:ss".
std::string Format(const DateTime& time);
/// Strict: exactly that form, fields in range, a real day of the month; none otherwise.
std::optional<DateTime> Parse(std::string_view text);

/// The device's local time, or the fixed instant read in the device's time zone.
DateTime Now();
std::string NowText();
/// Today's date at 00:00:00.
DateTime Today();
/// Seconds since 1970-01-01 00:00:00 UTC: the device's, or the fixed one.
int64_t NowInstant();

/// The local time of an instant in the device's current time zone (TZ).
DateTime LocalTime(int64_t instant);
/// The instant a local time names in the device's current time zone. A time that comes twice
/// (clocks going back) reads as the later one, a time that a change skips as the later reading.
int64_t Instant(const DateTime& local);

/// Fixes the instant of Now() at a local time (tests, the --now option); false, and nothing
/// changes, when it does not parse. A change of TZ afterwards reads the same instant anew.
bool SetNow(std::string_view text);
/// Moves the fixed instant on by real seconds (fixing it at the device's time first when none is set).
void Advance(int64_t seconds);
/// Back to the device's clock.
void ClearNow();

/// Days since 1970-01-01 of a civil date (negative before it).
int64_t DaysFromCivil(int year, int month, int day);
/// Calendar days from a's date to b's date.
int64_t DaysBetween(const DateTime& a, const DateTime& b);
/// Seconds from a to b on the wall clock: days × 86400 + the time-of-day difference.
int64_t SecondsBetween(const DateTime& a, const DateTime& b);
/// Whole days from a to b, truncated towards zero.
int64_t WholeDaysBetween(const DateTime& a, const DateTime& b);
DateTime AddSeconds(const DateTime& time, int64_t seconds);

} // namespace Clock

} // namespace zc
