// Fuzz target: the clock's date parser. An accepted text is exactly the canonical form of what it
// parsed to, and the wall-clock arithmetic on it is consistent in both directions.
#include "game/frame/Clock.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zc;
    const std::string_view text = fuzz::AsText(data, size);
    const std::optional<DateTime> parsed = Clock::Parse(text);
    if (!parsed) return 0;
    fuzz::Require(Clock::Format(*parsed) == text, "an accepted text is the canonical form of its time");

    const DateTime anchor{.year = 2026, .month = 12, .day = 22, .hour = 8};
    const int64_t seconds = Clock::SecondsBetween(anchor, *parsed);
    fuzz::Require(Clock::AddSeconds(anchor, seconds) == *parsed, "adding the difference reaches the time");
    fuzz::Require(Clock::SecondsBetween(*parsed, anchor) == -seconds, "differences are antisymmetric");
    fuzz::Require(Clock::DaysBetween(*parsed, anchor) == -Clock::DaysBetween(anchor, *parsed),
                  "day counts are antisymmetric");
    return 0;
}
