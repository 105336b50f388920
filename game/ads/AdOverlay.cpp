// The overlay's scene objects and its countdown.
#include "game/ads/AdOverlay.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/OverlayParts.h"

namespace zc {

using overlay::AddImage;
using overlay::AddLabel;

AdOverlay& AdOverlay::Show(const std::string& kindLabel, float seconds, std::function<void(bool)> onClose) {
    GameObject& root = overlay::Root("AdOverlay");
    GameObject& card = AddImage(root, "Card", "UISprite/panel_big", {0, 80}, {860, 1180}, ImageType::Sliced)
                           .GetGameObject();
    AddImage(card, "Badge", "UISprite/ad_badge", {-330, 480}, {120, 96}).raycastTarget = false;
    AddLabel(card, "Title", "Advertisement", 80, {40, 480}, {640, 120});
    Image& logo = AddImage(card, "Logo", "UISprite/logo", {0, 250}, {760, 220});
    logo.preserveAspect = true;
    logo.raycastTarget = false;
    AddLabel(card, "Kind", kindLabel, 56, {0, 60}, {760, 90});
    GameObject& dial =
        AddImage(card, "Dial", "UISprite/panel_inner", {0, -250}, {300, 300}, ImageType::Sliced)
            .GetGameObject();
    Text& countdown = AddLabel(dial, "Countdown", "", 150, {0, 0}, {280, 280});

    GameObject& close =
        AddImage(root, "CloseBtn", "UISprite/btn_red", {0, -700}, {420, 150}, ImageType::Sliced)
            .GetGameObject();
    close.AddComponent<Button>();
    AddLabel(close, "Label", "Close", 64, {0, 0}, {400, 140}, false);

    AdOverlay& overlay = root.AddComponent<AdOverlay>();
    overlay.remaining_ = seconds;
    overlay.onClose_ = std::move(onClose);
    overlay.countdown_ = &countdown;
    close.GetComponent<Button>()->AddListener([ref = ComponentRef<AdOverlay>(&overlay)] {
        if (AdOverlay* live = ref.Get()) live->Close();
    });
    overlay.ShowCountdown();
    return overlay;
}

void AdOverlay::Close() {
    if (closed_) return;
    closed_ = true;
    std::function<void(bool)> onClose = std::move(onClose_);
    bool watched = remaining_ <= 0;
    GetGameObject().GetScene().Destroy(&GetGameObject());
    if (onClose) onClose(watched);
}

void AdOverlay::Update() {
    if (remaining_ <= 0) return;
    remaining_ = std::max(0.0f, remaining_ - Time::UnscaledDeltaTime());
    ShowCountdown();
}

void AdOverlay::ShowCountdown() {
    if (Text* text = countdown_.Get()) {
        text->text = remaining_ > 0 ? std::to_string(static_cast<int>(std::ceil(remaining_))) : "Done";
    }
}

} // namespace zc
