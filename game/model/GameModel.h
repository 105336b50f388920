// The player's progress between battles and across launches, persisted under fixed keys.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Architecture.h"
#include "engine/core/Observable.h"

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

    nlohmann::json Dump() const;

protected:
    void OnInit() override;

private:
    /// True when the stored check-in date is today.
    bool LoadSignData() const;
};

} // namespace zc
