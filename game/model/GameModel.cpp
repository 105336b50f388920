// Loading order, persistence listeners, the stamina clock and the check-in date test of the
// progress model.
#include "game/model/GameModel.h"

#include <algorithm>

#include "game/frame/StorageUtility.h"

namespace zc {

namespace {

template <class T> void PersistTo(Observable<T>& value, StorageUtility& storage, const char* key) {
    value.Register([&storage, key](const T& v) {
        if constexpr (std::is_same_v<T, std::string>) storage.SetString(key, v);
        else storage.SetInt(key, v);
    });
}

} // namespace

void GameModel::OnInit() {
    StorageUtility& storage = GetUtility<StorageUtility>();

    LastSignDay.SetValueWithoutEvent(storage.GetString("LastSignDay", ""));
    PersistTo(LastSignDay, storage, "LastSignDay");

    ConsecutiveDays.SetValueWithoutEvent(storage.GetInt("ConsecutiveDays", 0));
    PersistTo(ConsecutiveDays, storage, "ConsecutiveDays");

    // Only a missing key gives a new player's stamina; a stored 0 stays 0.
    const bool hasStamina = storage.TryGet("StaminaBar");
    StaminaBar.SetValueWithoutEvent(hasStamina ? storage.GetInt("StaminaBar", 0) : StartStamina);
    StaminaBar.Register([this, &storage](int value) {
        // The time goes first (its own listener stores it). When the text is unchanged it is stored
        // here: the launch time supplied at load is not in the store yet.
        const std::string now = StaminaNow();
        if (LastTimeKey.Value() == now) storage.SetString("LastTimeKey", now);
        else LastTimeKey = now;
        storage.SetInt("StaminaBar", value);
    });

    Coin.SetValueWithoutEvent(storage.GetInt("Coin", 0));
    PersistTo(Coin, storage, "Coin");

    HeroIndex = storage.GetInt("HeroIndex", 0);
    PersistTo(HeroIndex, storage, "HeroIndex");

    NowLevelIndex = storage.GetInt("PassLevel", 0);
    PassLevel = storage.GetInt("PassLevel", 0);
    PassLevel.Register([this, &storage](int value) {
        NowLevelIndex = value;
        storage.SetInt("PassLevel", value);
    });

    // The launch time stands in for a missing one, but is not stored until stamina changes.
    std::string lastTime = storage.GetString("LastTimeKey", "");
    LastTimeKey = lastTime.empty() ? Clock::NowText() : lastTime;
    PersistTo(LastTimeKey, storage, "LastTimeKey");

    KeepStaminaTimeAhead();

    HasSignedToday = LoadSignData();
}

bool GameModel::LoadSignData() const {
    return IsSignedOn(Clock::Today());
}

void GameModel::KeepStaminaTimeAhead() {
    if (std::optional<int64_t> last = LastStaminaInstant())
        staminaLead_ = std::clamp(*last - Clock::NowInstant(), staminaLead_, MaxStaminaLead);
}

std::string GameModel::StaminaNow() {
    KeepStaminaTimeAhead(); // the clock may have been moved back during the run
    return Clock::Format(Clock::LocalTime(Clock::NowInstant() + staminaLead_));
}

std::optional<int64_t> GameModel::LastStaminaInstant() const {
    std::optional<DateTime> last = Clock::Parse(LastTimeKey.Value());
    if (!last) return std::nullopt;
    return Clock::Instant(*last);
}

std::optional<int64_t> GameModel::SecondsSinceStaminaChange() const {
    std::optional<int64_t> last = LastStaminaInstant();
    if (!last) return std::nullopt;
    return std::max<int64_t>(Clock::NowInstant() - *last, 0);
}

bool GameModel::IsSignedOn(const DateTime& day) const {
    std::optional<DateTime> signedAt = Clock::Parse(LastSignDay.Value());
    return signedAt && Clock::DaysBetween(*signedAt, day) <= 0;
}

nlohmann::json GameModel::Dump() const {
    return {{"PassLevel", PassLevel.Value()},
            {"NowLevelIndex", NowLevelIndex.Value()},
            {"StaminaBar", StaminaBar.Value()},
            {"Coin", Coin.Value()},
            {"ConsecutiveDays", ConsecutiveDays.Value()},
            {"HasSignedToday", HasSignedToday.Value()},
            {"LastSignDay", LastSignDay.Value()},
            {"LastTimeKey", LastTimeKey.Value()},
            {"GetItem", GetItem.Value()},
            {"HeroIndex", HeroIndex.Value()}};
}

} // namespace zc
