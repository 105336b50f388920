// The overlay's scene objects and its countdown.
#include "game/ads/AdOverlay.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace zc {
namespace {

constexpr Color Backdrop{0.05f, 0.07f, 0.12f, 0.94f};
constexpr Color Card{0.16f, 0.55f, 0.86f, 1};
constexpr Color CloseColor{0.93f, 0.33f, 0.28f, 1};

RectTransform& Place(GameObject& object, glm::vec2 position, glm::vec2 size) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) rect = &object.AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return *rect;
}

Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text, float size,
               glm::vec2 position, glm::vec2 box) {
    GameObject& object = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    Place(object, position, box);
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.alignment = TextAnchor::MiddleCenter;
    label.outline = true;
    label.raycastTarget = false;
    return label;
}

Image& AddPanel(GameObject& parent, const std::string& name, Color color, glm::vec2 position, glm::vec2 size) {
    GameObject& object = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    Place(object, position, size);
    Image& image = object.AddComponent<Image>();
    image.color = color;
    return image;
}

} // namespace

AdOverlay& AdOverlay::Show(const std::string& kindLabel, float seconds, std::function<void(bool)> onClose) {
    GameObject& root = Scene::Current()->CreateGameObject("AdOverlay");
    root.AddComponent<Canvas>().sortingOrder = SortingOrder;
    // The backdrop is a raycast target: nothing of the game below takes the pointer.
    Image& backdrop = AddPanel(root, "Backdrop", Backdrop, {0, 0}, {0, 0});
    backdrop.Rect()->Stretch();
    GameObject& card = AddPanel(root, "Card", Card, {0, 80}, {860, 1180}).GetGameObject();
    AddLabel(card, "Title", "Advertisement", 88, {0, 440}, {800, 140});
    AddLabel(card, "Kind", kindLabel, 52, {0, 300}, {800, 90});
    Text& countdown = AddLabel(card, "Countdown", "", 220, {0, -40}, {800, 300});

    GameObject& close = AddPanel(root, "CloseBtn", CloseColor, {0, -700}, {420, 150}).GetGameObject();
    close.AddComponent<Button>();
    AddLabel(close, "Label", "Close", 64, {0, 0}, {400, 140});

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
    Scene::Current()->Destroy(&GetGameObject());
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
