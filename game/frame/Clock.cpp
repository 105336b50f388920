// Civil date arithmetic, strict parsing and the fixable "now" of the game's wall clock.
#include "game/frame/Clock.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Log.h"

namespace zc::Clock {

namespace {

// Converts between instants, civil date-times and text, and holds an optional fixed instant that
// takes the place of the device's clock. NowInstant picks the fixed value or the device's, and
// Now, NowText and Today build on it through LocalTime; SetNow goes the other way, through Parse
// and then Instant. Only LocalTime and Instant use the time zone. The differences and AddSeconds
// work on plain day counts from DaysFromCivil, whose inverse is CivilFromDays, so those two must
// keep the same constants.
constexpr int64_t SecondsPerDay = 86400;

// A static inside a function is built on first use, so the clock also works when called during
// another file's static initialisation. Callers set and reset the value through the returned
// reference.
std::optional<int64_t>& FixedNow() {
    static std::optional<int64_t> fixed;
    return fixed;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table, so it must already be 1..12.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Reads exactly `count` decimal digits at `at`; -1 when any of them is not a digit.
int ReadDigits(std::string_view text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        // The caller guarantees that the range lies inside the text. The -1 needs no check of its
        // own in Parse, because it falls below every field's lower bound.
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

int64_t SecondOfDay(const DateTime& time) {
    return time.hour * 3600 + time.minute * 60 + time.second;
}

// The civil date of a day count since 1970-01-01 (inverse of DaysFromCivil).
DateTime CivilFromDays(int64_t days) {
    // Moves day zero from 1970-01-01 to 0000-03-01, so that a leap day is the last day of its
    // computed year.
    days += 719468;
    // An era is 400 years, or 146097 days. Division truncates towards zero, so negative counts are
    // shifted first to round down: day -1 gives era -1, not 0.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing, which keeps the result in 0..399. The last day of
    // an era, 146096, becomes 145999 and gives 399; undivided by this correction it would give
    // 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Five months from March span 153 days, which this line and the next invert. For 1970-01-01
    // dayOfYear is 306, so shiftedMonth is 10, the day is 306 - 306 + 1 = 1 and the month is 10 -
    // 9 = 1.
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153; // March-based
    DateTime date;
    date.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    date.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // January and February belong to the March-based year before, so they get one year added back.
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

// The instant of a local time read as standard time (isDst 0) or as summer time (1); mktime
// moves a reading that does not fit the zone, so callers check it reads back. Its error value -1
// is also the real instant 1969-12-31 23:59:59 UTC: a failure is told by the weekday mktime fills
// in on success only.
std::optional<int64_t> InstantAs(const DateTime& local, int isDst) {
    std::tm fields{};
    fields.tm_year = local.year - 1900;
    fields.tm_mon = local.month - 1;
    fields.tm_mday = local.day;
    fields.tm_hour = local.hour;
    fields.tm_min = local.minute;
    fields.tm_sec = local.second;
    fields.tm_isdst = isDst;
    fields.tm_wday = -1;
    const std::time_t instant = std::mktime(&fields);
    if (fields.tm_wday < 0) return std::nullopt;
    return static_cast<int64_t>(instant);
}

} // namespace

DateTime LocalTime(int64_t instant) {
    const std::time_t time = static_cast<std::time_t>(instant);
    std::tm local{};
    localtime_r(&time, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            // A leap second reads as the last second of its minute.
            local.tm_sec > 59 ? 59 : local.tm_sec};
}

int64_t Instant(const DateTime& local) {
    std::optional<int64_t> exact;
    std::optional<int64_t> latest;
    // Both readings are tried because an hour repeated by clocks going back fits both; the maximum
    // then picks the later instant.
    for (int isDst : {0, 1}) {
        std::optional<int64_t> instant = InstantAs(local, isDst);
        if (!instant) continue;
        latest = std::max(latest.value_or(*instant), *instant);
        // Reading back drops a result that mktime moved. If clocks jump from 02:00 to 03:00, 02:30
        // comes back as 01:30 or 03:30, so neither is exact and latest decides.
        if (LocalTime(*instant) == local) exact = std::max(exact.value_or(*instant), *instant);
    }
    // No exact reading: the clocks skipped this time. Beyond mktime's range: read it as UTC.
    if (exact) return *exact;
    if (latest) return *latest;
    return DaysFromCivil(local.year, local.month, local.day) * SecondsPerDay + SecondOfDay(local);
}

std::string Format(const DateTime& time) {
    return StrFormat("%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour, time.minute,
                     time.second);
}

std::optional<DateTime> Parse(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    DateTime time{ReadDigits(text, 0, 4),  ReadDigits(text, 5, 2),  ReadDigits(text, 8, 2),
                  ReadDigits(text, 11, 2), ReadDigits(text, 14, 2), ReadDigits(text, 17, 2)};
    if (time.year < 1 || time.month < 1 || time.month > 12 || time.hour < 0 || time.hour > 23 ||
        time.minute < 0 || time.minute > 59 || time.second < 0 || time.second > 59)
        return std::nullopt;
    // Comes after the month check, since DaysInMonth indexes by month.
    if (time.day < 1 || time.day > DaysInMonth(time.year, time.month)) return std::nullopt;
    return time;
}

int64_t NowInstant() {
    return FixedNow() ? *FixedNow() : static_cast<int64_t>(std::time(nullptr));
}

DateTime Now() {
    return LocalTime(NowInstant());
}

std::string NowText() {
    return Format(Now());
}

DateTime Today() {
    // The clock is read once, so the date cannot mix two sides of midnight.
    DateTime today = Now();
    today.hour = today.minute = today.second = 0;
    return today;
}

bool SetNow(std::string_view text) {
    auto time = Parse(text);
    if (!time) {
        // The precision argument is needed because a string_view need not end in a null character.
        Log::Warning("Clock: '%.*s' is not a date-time of the form yyyy-MM-dd HH:mm:ss", int(text.size()),
                     text.data());
        return false;
    }
    FixedNow() = Instant(*time);
    return true;
}

void Advance(int64_t seconds) {
    FixedNow() = NowInstant() + seconds;
}

void ClearNow() {
    FixedNow().reset();
}

int64_t DaysFromCivil(int year, int month, int day) {
    // Counts from March so that the leap day ends the year.
    const int64_t y = month <= 2 ? year - 1 : year;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    // Counts days from 1 March: 1 April gives 155 / 5 = 31, and 29 February gives 337 + 28 = 365,
    // the last day of a leap year.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int64_t DaysBetween(const DateTime& a, const DateTime& b) {
    return DaysFromCivil(b.year, b.month, b.day) - DaysFromCivil(a.year, a.month, a.day);
}

int64_t SecondsBetween(const DateTime& a, const DateTime& b) {
    // From 23:59:59 to 00:00:01 the next day is 86400 + 1 - 86399 = 2.
    return DaysBetween(a, b) * SecondsPerDay + SecondOfDay(b) - SecondOfDay(a);
}

int64_t WholeDaysBetween(const DateTime& a, const DateTime& b) {
    return SecondsBetween(a, b) / SecondsPerDay;
}

DateTime AddSeconds(const DateTime& time, int64_t seconds) {
    const int64_t day = DaysFromCivil(time.year, time.month, time.day);
    const int64_t total = day * SecondsPerDay + SecondOfDay(time) + seconds;
    // Rounds down so that the second of the day stays in 0..86399: a total of -1 gives day -1 and
    // second 86399, which is 1969-12-31 23:59:59.
    int64_t days = total >= 0 ? total / SecondsPerDay : (total - SecondsPerDay + 1) / SecondsPerDay;
    int64_t secondOfDay = total - days * SecondsPerDay;
    DateTime result = CivilFromDays(days);
    result.hour = static_cast<int>(secondOfDay / 3600);
    result.minute = static_cast<int>(secondOfDay / 60 % 60);
    result.second = static_cast<int>(secondOfDay % 60);
    return result;
}

} // namespace zc::Clock
