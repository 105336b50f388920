// Progress writes shaped like the game's own: coins, stamina, levels, heroes, check-in dates.
#include "tests/reliability/ProgressScript.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace zc::ProgressScript {

namespace {

// Turns a write number into a key and value by arithmetic alone, so the writer and the checker
// agree without sharing any state. The keys take turns in the order of this array, and ValueOf
// picks its formula by the same index, so the two must be changed together.
constexpr std::array<const char*, 9> Keys = {
    "Coin",        "StaminaBar", "LastTimeKey",       "PassLevel", "ConsecutiveDays",
    "LastSignDay", "HeroIndex",  "Characters_Level0", "Volume",
};

std::string DateText(int64_t dayOffset, int64_t secondOfDay) {
    using namespace std::chrono;
    year_month_day date{sys_days{year{2026} / January / 1} + days{dayOffset}};
    return StrFormat("%04d-%02u-%02u %02d:%02d:%02d", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), int(secondOfDay / 3600), int(secondOfDay / 60 % 60),
                     int(secondOfDay % 60));
}

// Nine writes later the same key always gets a different value, as no modulus here divides the
// step. After(n) and After(n + 1) therefore never match, and the checker can tell them apart.
PrefValue ValueOf(size_t key, int64_t n) {
    switch (key) {
    case 0:
        return int(n * 7919 % 10000019); // coins: lengths of the text vary from write to write
    case 1:
        return int(n % 31);
    case 2:
        return DateText(n / 1440, n % 86400);
    case 3:
        return int(n % 20);
    case 4:
        return int(n % 8);
    case 5:
        return DateText(n % 4000, 0);
    case 6:
        return int(n % 6);
    case 7:
        return int(1 + n % 50);
    default:
        return float(n % 1000) / 8.0f;
    }
}

} // namespace

std::pair<std::string, PrefValue> Write(int64_t n) {
    size_t key = size_t((n - 1) % int64_t(Keys.size()));
    return {Keys[key], ValueOf(key, n)};
}

SaveFile::Values After(int64_t n) {
    SaveFile::Values values;
    // The last nine writes set every key once, so older ones are already overwritten: After(12)
    // replays 4 to 12. For n = 0 the loop does not run and the store is empty.
    for (int64_t m = std::max<int64_t>(1, n - int64_t(Keys.size()) + 1); m <= n; ++m) {
        auto [key, value] = Write(m);
        values[key] = value;
    }
    return values;
}

} // namespace zc::ProgressScript
