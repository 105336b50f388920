// The daily check-in: a row of coin rewards signed one entry per calendar day, plainly or
// doubled for a rewarded advertisement; nine sign-ins make a cycle.
#pragma once

#include <string>
#include <vector>

#include "game/frame/BasicButton.h"
#include "game/ui/PopupPanel.h"
#include "game/ui/item/CheckinItem.h"

namespace zc {

class Checkin : public PopupPanel {
public:
    /// Sign-ins in one cycle.
    static constexpr int CycleDays = 9;

    ComponentRef<BasicButton> CheckButton;
    ComponentRef<BasicButton> DoubleCheckButton;
    ComponentRef<BasicButton> CloseButton;
    /// Template of one day entry, built under ItemParent once per reward.
    std::string ItemPrefab;
    GameObjectRef ItemParent;
    /// Coins of each entry in row order; the cycle uses the first nine.
    std::vector<int> reward;
    std::vector<ComponentRef<CheckinItem>> reward_items;
    /// 1 plain, 2 doubled.
    int Rate = 1;

    void Init() override;
    void OnSignButtonClicked();
    /// The advertisement was watched: sign doubled.
    void OnDoubleSignButtonClicked(bool flag, const std::string& text);

private:
    /// Signs at this rate unless today is signed.
    void TrySign(int rate);
    void LoadSignData();
    void Sign();
    void GiveReward();
    void UpdateUI();
};

} // namespace zc
