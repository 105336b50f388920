// The player's progress between battles and across launches, persisted under fixed keys.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Architecture.h"
#include "engine/core/Observable.h"
#include "game/frame/Clock.h"

namespace zc {

/// Loads the stored progress at initialisation and writes every later change straight back.
/// Date-time texts use the clock's form "yyyy-MM-dd HH:mm:ss"; the empty text means none.
class GameModel : public IModel {
public:
    /// Highest unlocked level index, from 0.
    Observable<int> PassLevel;
    /// Level the start button plays; follows PassLevel.
    Observable<int> NowLevelIndex;
    Observable<int> StaminaBar;
    Observable<int> Coin;
    Observable<int> ConsecutiveDays;
    /// Derived once at load from LastSignDay; afterwards set by the check-in only.
    Observable<bool> HasSignedToday;
    Observable<std::string> LastSignDay;
    /// Local time of the last stamina change; every stamina change moves it to now.
    Observable<std::string> LastTimeKey;
    /// The reward message a panel leaves for the reward popup; not persisted.
    Observable<std::string> GetItem;
    Observable<int> HeroIndex;

    /// Stamina of a new player.
    static constexpr int StartStamina = 30;
    /// The index of the last of the game's levels.
    static constexpr int LastLevel = 19;

    /// Real seconds from LastTimeKey to now, negative when it lies ahead of the clock (moved back
    /// since); none when it does not read as a time.
    std::optional<int64_t> SecondsSinceStaminaChange() const;

    nlohmann::json Dump() const;

protected:
    void OnInit() override;

private:
    /// True when the stored check-in date is today.
    bool LoadSignData() const;
};

/// The nearest int: counts held at its limits instead of wrapping round.
constexpr int ClampToInt(int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

/// a + b held at the limits of int, so that a stored count never wraps round.
constexpr int SaturatingAdd(int a, int64_t b) {
    return ClampToInt(int64_t(a) + b);
}

} // namespace zc
