// The upgrade card panel: stops the battle, deals three cards from the bonus table
// with a rolled tier each, and applies the one chosen, all three after a rewarded
// video (once per battle), or deals anew after a video (three times per battle).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/frame/BaseUI.h"
#include "game/system/RewardBonusData.h"
#include "game/ui/card/CardItem.h"
#include "game/ui/card/WeaponOption.h"

namespace zc {

class CardChoose : public BaseUI {
public:
    ComponentRef<CardItem> card_1Btn, card_2Btn, card_3Btn;
    ComponentRef<BasicButton> getallBtn;
    ComponentRef<zc::Text> getallText;
    ComponentRef<BasicButton> replaceBtn;
    ComponentRef<zc::Text> replaceText;
    GameObjectRef replaceBtn_Image;

    WeaponOption card_1BtnAction, card_2BtnAction, card_3BtnAction;
    /// Tier weights; the first four-value card turns 80, 15, 5 into 80, 15, 2, 2 for good.
    std::vector<int> rasda{80, 15, 5};

    /// Seconds each card takes to grow in, card 1 to 3 (unscaled time).
    static constexpr std::array<float, 3> GrowSeconds{0.4f, 0.5f, 0.6f};

    void Init() override;
    void OnShow() override;
    void OnPause() override {}
    void OnResume() override {}
    void OnExit() override;
    void Update() override;

    /// The option for a drawn entry, its value rolled now.
    WeaponOption RandomUpgradeWeapon(const RewardBonusData& entry);
    /// The same written over out, reusing its buffers.
    void RollOption(const RewardBonusData& entry, WeaponOption& out);
    /// A tier index into values, by the weights in rasda.
    int FakeRandom(const std::vector<int>& values);

    /// Applies card k (1..3), plays "BuffClick" and closes the panel.
    void Choose(int k);
    /// Completion of the get-all video: applies all three cards and closes.
    void GetAll(bool = true, const std::string& = {});
    /// Completion of the replace video (and the Space key): one replace fewer, new cards.
    void Replace(bool = true, const std::string& = {});

private:
    void RequestGetAll();
    void RequestReplace();
    void Failed();
    void DealCards();
    void RefreshButtons();
    std::array<CardItem*, 3> Cards() const;
    std::array<WeaponOption*, 3> Options();

    std::string getAllLabel_, replaceLabel_; // the buttons' texts, written in place each deal
};

} // namespace zc
