// Check-in row, cycle and sign-in.
#include "game/ui/Checkin.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "game/ads/ADControlTamsel.h"
#include "game/frame/Clock.h"
#include "game/frame/UISystem.h"
#include "game/model/GameModel.h"
#include "game/tools/TextFormat.h"
#include "game/ui/LangText.h"
#include "game/ui/OnClick.h"

namespace zc {

// Builds one item per reward, then settles the stored count before drawing the row from it. Both
// sign buttons end in TrySign, which refuses a second sign-in on the same day and otherwise sets
// Rate and runs Sign. Sign updates the model, pays the coins and redraws. ConsecutiveDays drives
// it all: it is both the number of entries already signed and the index of the next one.
void Checkin::Init() {
    GameObject* parent = ItemParent.Get();
    for (size_t i = 0; i < reward.size(); ++i) {
        GameObject* item = Instantiate(ItemPrefab, parent ? &parent->GetTransform() : nullptr);
        // A failed item still takes a slot as null, so reward_items and reward keep the same
        // indices.
        reward_items.emplace_back(item ? item->GetComponent<CheckinItem>() : nullptr);
    }
    LoadSignData();
    UpdateUI();
    for (size_t i = 0; i < reward_items.size(); ++i) {
        CheckinItem* item = reward_items[i].Get();
        if (!item) continue;
        if (Text* count = item->Text_Count.Get()) count->SetText(TextFormat("+{0}", {reward[i]}));
        if (Text* day = item->Text_Day.Get()) day->SetText(LangText(31, {static_cast<int>(i) + 1}));
    }
    OnClick(CheckButton, [this] { OnSignButtonClicked(); });
    OnClick(DoubleCheckButton, [this] {
        ADControlTamsel::Instance().ShowRewardedVideo(
            [this](bool flag, const std::string& text) { OnDoubleSignButtonClicked(flag, text); },
            [this] { Errors(); }, "Checkin");
    });
    OnClick(CloseButton, [this] { GetSystem<UISystem>().PopMe(); });
}

void Checkin::OnSignButtonClicked() {
    TrySign(1);
}

void Checkin::OnDoubleSignButtonClicked(bool, const std::string&) {
    TrySign(2);
}

void Checkin::TrySign(int rate) {
    if (GetModel<GameModel>().HasSignedToday) {
        Log::Info("今天已经签过到了");
        return;
    }
    // Set before Sign, because GiveReward multiplies by it.
    Rate = rate;
    Sign();
}

void Checkin::LoadSignData() {
    GameModel& game = GetModel<GameModel>();
    const int days = game.ConsecutiveDays;
    if (days < 0 || days > CycleDays) {
        // A damaged count must not index outside the row: start a new cycle.
        Log::Info("Checkin: stored ConsecutiveDays %d is outside 0..%d, starting a new cycle", days,
                  CycleDays);
        game.ConsecutiveDays = 0;
    } else if (days == CycleDays && !game.HasSignedToday) {
        // A finished cycle keeps its count of 9 for the rest of its last day, so the row still
        // shows nine signed entries; it restarts once today is unsigned.
        game.ConsecutiveDays = 0;
    }
}

void Checkin::Sign() {
    GameModel& game = GetModel<GameModel>();
    game.LastSignDay = Clock::Format(Clock::Today());
    // Raised before GiveReward, which takes the entry to pay from the new count.
    game.ConsecutiveDays = game.ConsecutiveDays.Value() + 1;
    game.HasSignedToday = true;
    GiveReward();
    UpdateUI();
}

void Checkin::GiveReward() {
    GameModel& game = GetModel<GameModel>();
    // The count already includes today: the first sign-in makes it 1 and pays entry 0.
    const size_t entry = static_cast<size_t>(game.ConsecutiveDays.Value() - 1);
    // The product is taken in 64 bits so that doubling cannot overflow before the clamp; a row
    // shorter than the count pays 0.
    const int amount = entry < reward.size() ? ClampToInt(int64_t(reward[entry]) * Rate) : 0;
    game.Coin = SaturatingAdd(game.Coin, amount);
    GetSystem<UISystem>().PopMe();
    ShowReward(TextFormat("icon_Coins#{0}", {amount}), 0);
}

void Checkin::UpdateUI() {
    const bool signedToday = GetModel<GameModel>().HasSignedToday;
    const int d = GetModel<GameModel>().ConsecutiveDays.Value() % 10;
    auto item = [this](int i) {
        return i >= 0 && i < int(reward_items.size()) ? reward_items[i].Get() : nullptr;
    };
    // With a count of 3, entries 0 to 2 are marked down and entry 3 is highlighted, unless today
    // is signed.
    if (!signedToday) {
        if (CheckinItem* today = item(d)) {
            if (GameObject* high = today->image_high.Get()) high->SetActive(true);
        }
    }
    for (int i = 0; i < d; ++i) {
        if (CheckinItem* signedItem = item(i)) signedItem->Down();
    }
    for (ComponentRef<BasicButton>* button : {&CheckButton, &DoubleCheckButton}) {
        if (BasicButton* b = button->Get()) {
            if (Button* platform = b->GetButton()) platform->interactable = !signedToday;
        }
    }
}

} // namespace zc
