// The player's progress between battles and across launches, persisted under fixed keys.
#pragma once

#include <cstdint>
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
    /// Local time of the last stamina change; every stamina change moves it to now on the
    /// stamina clock (see StaminaNow).
    Observable<std::string> LastTimeKey;
    /// The reward message a panel leaves for the reward popup; not persisted.
    Observable<std::string> GetItem;
    Observable<int> HeroIndex;

    /// Stamina of a new player.
    static constexpr int StartStamina = 30;
    /// How far the stored stamina time may run ahead of the device clock: the time a full bar
    /// takes to recover (30 points of 1200 s), the most a clock moved forward can ever grant.
    static constexpr int64_t MaxStaminaLead = 30 * 1200;

    /// Real seconds from LastTimeKey to now; 0 when it lies ahead of the clock (a clock moved back
    /// counts as no time away); none when it does not read as a time.
    std::optional<int64_t> SecondsSinceStaminaChange() const;
    /// True when the stored check-in date is this day or later: a date ahead of the clock was
    /// signed while the clock ran ahead, and signing again before it would pay that day twice.
    bool IsSignedOn(const DateTime& day) const;

    nlohmann::json Dump() const;

protected:
    void OnInit() override;

private:
    /// The time a stamina change records: the device clock plus the lead the stored time holds
    /// over it, so that a clock moved back never makes the same time count again.
    std::string StaminaNow();
    /// Raises the lead to how far the stored time lies ahead of the clock, up to MaxStaminaLead.
    void KeepStaminaTimeAhead();
    std::optional<int64_t> LastStaminaInstant() const;
    /// True when the stored check-in date is today (or later).
    bool LoadSignData() const;

    /// Seconds the stamina clock runs ahead of the device clock in this run (0..MaxStaminaLead).
    int64_t staminaLead_ = 0;
};

} // namespace zc
