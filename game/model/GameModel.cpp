// Loading order, persistence listeners, the stamina time and the check-in date test of the
// progress model.
#include "game/model/GameModel.h"

#include "engine/core/Log.h"
#include "game/frame/StorageUtility.h"

namespace zc {

namespace {

template <class T> void PersistTo(Observable<T>& value, StorageUtility& storage, const char* key) {
    value.Register([&storage, key](const T& v) {
        if constexpr (std::is_same_v<T, std::string>)
            storage.SetString(key, v);
        else
            storage.SetInt(key, v);
    });
}

// A stored value the game itself never writes (an edited save) gives way to the default.
int Checked(const char* key, int stored, int lowest, int highest, int fallback) {
    if (stored >= lowest && stored <= highest) return stored;
    Log::Warning("GameModel: stored %s %d is outside %d..%d; using %d", key, stored, lowest, highest,
                 fallback);
    return fallback;
}

} // namespace

void GameModel::OnInit() {
    StorageUtility& storage = GetUtility<StorageUtility>();
    constexpr int MaxInt = std::numeric_limits<int>::max();

    LastSignDay.SetValueWithoutEvent(storage.GetString("LastSignDay", ""));
    PersistTo(LastSignDay, storage, "LastSignDay");

    ConsecutiveDays.SetValueWithoutEvent(storage.GetInt("ConsecutiveDays", 0));
    PersistTo(ConsecutiveDays, storage, "ConsecutiveDays");

    // Only a missing key gives a new player's stamina; a stored 0 stays 0.
    const bool hasStamina = storage.TryGet("StaminaBar");
    StaminaBar.SetValueWithoutEvent(
        hasStamina ? Checked("StaminaBar", storage.GetInt("StaminaBar", 0), 0, MaxInt, StartStamina)
                   : StartStamina);
    StaminaBar.Register([this, &storage](int value) {
        // The time goes first (its own listener stores it). When the text is unchanged it is stored
        // here: the launch time supplied at load is not in the store yet.
        const std::string now = Clock::NowText();
        if (LastTimeKey.Value() == now)
            storage.SetString("LastTimeKey", now);
        else
            LastTimeKey = now;
        storage.SetInt("StaminaBar", value);
    });

    Coin.SetValueWithoutEvent(Checked("Coin", storage.GetInt("Coin", 0), 0, MaxInt, 0));
    PersistTo(Coin, storage, "Coin");

    HeroIndex = storage.GetInt("HeroIndex", 0);
    PersistTo(HeroIndex, storage, "HeroIndex");

    const int passLevel = Checked("PassLevel", storage.GetInt("PassLevel", 0), 0, LastLevel, 0);
    NowLevelIndex = passLevel;
    PassLevel = passLevel;
    PassLevel.Register([this, &storage](int value) {
        NowLevelIndex = value;
        storage.SetInt("PassLevel", value);
    });

    // The launch time stands in for a missing one, but is not stored until stamina changes.
    std::string lastTime = storage.GetString("LastTimeKey", "");
    LastTimeKey = lastTime.empty() ? Clock::NowText() : lastTime;
    PersistTo(LastTimeKey, storage, "LastTimeKey");

    HasSignedToday = LoadSignData();
}

bool GameModel::LoadSignData() const {
    // Whole days from the stored date to today's midnight, truncated towards zero: a date ahead of
    // the clock (set back since) is not today.
    std::optional<DateTime> signedAt = Clock::Parse(LastSignDay.Value());
    return signedAt && Clock::WholeDaysBetween(*signedAt, Clock::Today()) == 0;
}

std::optional<int64_t> GameModel::SecondsSinceStaminaChange() const {
    std::optional<DateTime> last = Clock::Parse(LastTimeKey.Value());
    if (!last) return std::nullopt;
    return Clock::NowInstant() - Clock::Instant(*last);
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
