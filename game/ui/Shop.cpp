// Shop offers: advertisement grants and the coin exchange.
#include "game/ui/Shop.h"

#include "game/ads/ADControlTamsel.h"
#include "game/frame/UISystem.h"
#include "game/model/GameModel.h"
#include "game/system/AudioSystem.h"
#include "game/tools/TextFormat.h"
#include "game/ui/OnClick.h"

namespace zc {

// Sells stamina and coins, either for a rewarded advertisement or for coins. Each advertisement
// button wraps its grant in a callback that OfferForAd passes on, so the model changes only when
// that callback runs. The coin exchange happens at once. Each grant updates the model first and
// then pushes the reward popup on layer 1.
void Shop::Init() {
    GameModel& game = GetModel<GameModel>();
    OnClick(IGA_StaminaBarBtn, [this, &game] {
        OfferForAd([this, &game] {
            game.StaminaBar = SaturatingAdd(game.StaminaBar, StaminaPerAd);
            ShowReward(TextFormat("icon_Energy#{0}", {StaminaPerAd}), 1);
        });
    });
    OnClick(IGA_CoinBtn, [this, &game] {
        OfferForAd([this, &game] {
            game.Coin = SaturatingAdd(game.Coin, CoinsPerAd);
            ShowReward(TextFormat("icon_Coins#{0}", {CoinsPerAd}), 1);
        });
    });
    OnClick(Coin_StaminaBarBtn, [this] { ExchangeCoins(); });
    OnClick(CloseBtn, [this] { GetSystem<UISystem>().PopMe(); });
}

void Shop::ExchangeCoins() {
    GameModel& game = GetModel<GameModel>();
    // Checked before anything is taken, so the balance cannot go below zero here: exactly 100
    // coins passes and leaves 0, while 99 changes nothing.
    if (game.Coin < ExchangePrice) return;
    game.Coin = game.Coin.Value() - ExchangePrice;
    game.StaminaBar = SaturatingAdd(game.StaminaBar, ExchangeStamina);
    ShowReward(TextFormat("icon_Energy#{0}", {ExchangeStamina}), 1);
}

void Shop::OfferForAd(std::function<void()> grant) {
    // The grant is captured by value because the callback may run after this call has returned.
    ADControlTamsel::Instance().ShowRewardedVideo([grant](bool, const std::string&) { grant(); },
                                                  [this] { Errors(); }, "Shop");
    if (ADControlTamsel::IsRewardedInterstitialReady())
        GetSystem<AudioSystem>().OnPlayOnceSoundEffect("Reward");
}

} // namespace zc
