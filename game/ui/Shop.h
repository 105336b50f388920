// The shop: 25 stamina or 500 coins for a rewarded advertisement, 5 stamina for 100 coins.
#pragma once

#include "game/frame/BasicButton.h"
#include "game/ui/PopupPanel.h"

namespace zc {

class Shop : public PopupPanel {
public:
    static constexpr int StaminaPerAd = 25;
    static constexpr int CoinsPerAd = 500;
    static constexpr int ExchangeStamina = 5;
    static constexpr int ExchangePrice = 100;

    ComponentRef<BasicButton> IGA_StaminaBarBtn;
    ComponentRef<BasicButton> IGA_CoinBtn;
    ComponentRef<BasicButton> Coin_StaminaBarBtn;
    ComponentRef<BasicButton> CloseBtn;

    void Init() override;
    /// The 100-coin exchange; refused without a word below 100 coins.
    void ExchangeCoins();

private:
    /// Requests the advertisement for one offer; the grant runs when it was watched.
    void OfferForAd(std::function<void()> grant);
};

} // namespace zc
