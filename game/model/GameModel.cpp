// Loading order, persistence listeners and the check-in date test of the progress model.
#include "game/model/GameModel.h"

#include "game/frame/Clock.h"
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
        const std::string now = Clock::NowText();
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

    HasSignedToday = LoadSignData();
}

bool GameModel::LoadSignData() const {
    auto signedAt = Clock::Parse(LastSignDay.Value());
    if (!signedAt) return false;
    return Clock::WholeDaysBetween(*signedAt, Clock::Today()) == 0;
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
