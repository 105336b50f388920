// The reward popup.
#include "game/ui/reward/Reward.h"

#include "engine/scene/Tween.h"
#include "game/frame/UISystem.h"
#include "game/model/GameModel.h"
#include "game/system/AudioSystem.h"
#include "game/ui/reward/PanelAds.h"
#include "game/ui/reward/RewardText.h"

namespace zc {

// Draws the popup from GameModel.GetItem and serves its two buttons. Init subscribes UpdateItem to
// that text, while a finished video runs Double, which parses the text afresh instead of keeping
// an amount from the drawing. Both require a valid amount, so a broken text neither offers nor
// pays the bonus.
void Reward::Init() {
    if (Image* icon = item_Image.Get()) iconScale_ = icon->GetTransform().LocalScale();
    ListenWithInitValue(GetModel<GameModel>().GetItem,
                        [this](const std::string& value) { UpdateItem(value); });
    if (BasicButton* twice = DoubleBtn.Get()) {
        twice->AddListener([this] { ShowRewardedFor(*this, &Reward::Double, &Reward::Errors, "Reward"); });
    }
    if (BasicButton* close = CloseBtn.Get()) close->AddListener([this] { GetSystem<UISystem>().PopMe(); });
}

void Reward::OnShow() {
    ShowInFront();
    GetSystem<AudioSystem>().OnPlayOnceSoundEffect("Reward");
    if (Image* icon = item_Image.Get()) {
        Transform& transform = icon->GetTransform();
        // Starts from the scale saved in Init, so a pulse cut short earlier cannot make the icon
        // grow with each showing.
        transform.SetLocalScale(iconScale_);
        TweenScale(transform, iconScale_ * PulseScale, PulseSeconds)
            .SetLoops(2, LoopType::Yoyo)
            .SetUpdate(true);
    }
}

void Reward::OnExit() {
    GetGameObject().SetActive(false);
}

void Reward::UpdateItem(const std::string& value) {
    // "icon_Coins#150#1" shows "+150" with the double button; without the third field the button
    // is hidden.
    std::optional<RewardText> reward = RewardText::Parse(value);
    // Every writer leaves an icon and a decimal amount; anything else is shown as no amount, not doubled.
    bool valid = reward && reward->amount;
    if (Image* icon = item_Image.Get(); icon && valid) icon->SetSprite("UISprite/" + reward->icon);
    if (zc::Text* label = item_CountText.Get()) label->SetText(valid ? "+" + reward->amountText : "");
    if (BasicButton* twice = DoubleBtn.Get()) twice->GetGameObject().SetActive(valid && reward->doubled);
}

void Reward::Double(bool, const std::string&) {
    std::optional<RewardText> reward = RewardText::Parse(GetModel<GameModel>().GetItem.Value());
    if (reward && reward->amount) {
        GameModel& game = GetModel<GameModel>();
        // Widened before doubling, so a large amount cannot overflow int. A battle reward of 150,
        // already paid, gains 300 more.
        game.Coin = SaturatingAdd(game.Coin, 2 * int64_t(*reward->amount));
    }
    GetSystem<UISystem>().PopMe();
}

void Reward::Errors() {
    ShowAdFailedNotice();
}

} // namespace zc
