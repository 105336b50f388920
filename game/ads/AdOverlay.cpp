// The overlay's scene objects and its countdown.
#include "game/ads/AdOverlay.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/Context.h"
#include "game/model/ConfigModel.h"
#include "game/ui/OverlayParts.h"

namespace zc {
namespace {

// Shows an advertisement card with a countdown and a close button, and reports on closing whether
// the countdown had run out. Show builds the scene objects, adds the component and ties the button
// to Close. Update then counts down and ShowCountdown writes the remaining time into the dial. The
// player may close early, which reports false.
constexpr int TitleText = 66, DoneText = 67, CloseText = 42;
constexpr float CountdownSize = 150, DoneSize = 84; // a word needs a smaller size than a digit in the dial

/// A language text of the game; the English one when no game runs (the provider's own tests).
std::string Say(int id) {
    static const std::pair<int, const char*> english[] = {
        {TitleText, "Advertisement"},
        {DoneText, "Done"},
        {CloseText, "Close"},
        {AdOverlay::InterstitialText, "Interstitial"},
        {AdOverlay::RewardedText, "Rewarded video"},
        {AdOverlay::RewardedInterstitialText, "Rewarded interstitial"}};
    if (Context::Exists()) {
        // A running game that has no text for the id falls through to the English table as well;
        // an id missing there too gives an empty string.
        if (auto text = Context::Interface().GetModel<ConfigModel>().GetLangs(id)) return *text;
    }
    for (const auto& [key, text] : english) {
        if (key == id) return text;
    }
    return {};
}
} // namespace

using overlay::AddImage;
using overlay::AddLabel;

AdOverlay& AdOverlay::Show(int kindText, float seconds, std::function<void(bool)> onClose) {
    GameObject& root = overlay::Root("AdOverlay");
    GameObject& card =
        AddImage(root, "Card", "UISprite/panel_big", {0, 80}, {860, 1180}, ImageType::Sliced).GetGameObject();
    AddImage(card, "Badge", "UISprite/ad_badge", {-330, 480}, {120, 96}).raycastTarget = false;
    AddLabel(card, "Title", Say(TitleText), 80, {40, 480}, {640, 120});
    Image& logo = AddImage(card, "Logo", "UISprite/logo", {0, 250}, {760, 220});
    logo.preserveAspect = true;
    logo.raycastTarget = false;
    AddLabel(card, "Kind", Say(kindText), 56, {0, 60}, {760, 90});
    GameObject& dial =
        AddImage(card, "Dial", "UISprite/panel_inner", {0, -250}, {300, 300}, ImageType::Sliced)
            .GetGameObject();
    Text& countdown = AddLabel(dial, "Countdown", "", CountdownSize, {0, 0}, {280, 280});

    GameObject& close =
        AddImage(root, "CloseBtn", "UISprite/btn_red", {0, -700}, {420, 150}, ImageType::Sliced)
            .GetGameObject();
    close.AddComponent<Button>();
    AddLabel(close, "Label", Say(CloseText), 64, {0, 0}, {400, 140}, false);

    AdOverlay& overlay = root.AddComponent<AdOverlay>();
    overlay.remaining_ = seconds;
    overlay.onClose_ = std::move(onClose);
    overlay.countdown_ = &countdown;
    // Captures a reference that can be checked instead of a raw pointer, so a click arriving after
    // the overlay is gone does nothing.
    close.GetComponent<Button>()->AddListener([ref = ComponentRef<AdOverlay>(&overlay)] {
        if (AdOverlay* live = ref.Get()) live->Close();
    });
    // Fills the dial before the first Update. With seconds at 0, Update returns early, so the
    // "Done" text comes from this call alone.
    overlay.ShowCountdown();
    return overlay;
}

void AdOverlay::Close() {
    // Lets a second click, or a call made from inside onClose, pass without destroying or
    // reporting twice.
    if (closed_) return;
    closed_ = true;
    // The callback and the result are taken into locals before Destroy, so nothing is read from
    // this object afterwards. onClose runs last and may open another overlay.
    std::function<void(bool)> onClose = std::move(onClose_);
    bool watched = remaining_ <= 0;
    GetGameObject().GetScene().Destroy(&GetGameObject());
    if (onClose) onClose(watched);
}

void AdOverlay::Update() {
    if (remaining_ <= 0) return;
    // Unscaled time keeps the countdown running while game time is slowed or stopped. Clamping to
    // 0 gives Close and ShowCountdown a plain end to test for.
    remaining_ = std::max(0.0f, remaining_ - Time::UnscaledDeltaTime());
    ShowCountdown();
}

void AdOverlay::ShowCountdown() {
    if (Text* text = countdown_.Get()) {
        // Rounds up, so 5 seconds start as "5", 4.2 still shows "5" and 0.3 shows "1"; the word
        // appears exactly when Close would report true.
        text->text = remaining_ > 0 ? std::to_string(static_cast<int>(std::ceil(remaining_))) : Say(DoneText);
        text->fontSize = remaining_ > 0 ? CountdownSize : DoneSize;
    }
}

} // namespace zc
