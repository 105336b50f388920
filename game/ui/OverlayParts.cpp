// The overlay's canvas, backdrop, images and labels.
#include "game/ui/OverlayParts.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace zc::overlay {
namespace {

// Builds screen parts in code: a root with its own canvas and backdrop, then images and labels
// parented to whatever object the caller passes. Both kinds of part go through Place, which gives
// them their size and position before the visible component is added.
constexpr Color Backdrop{0.05f, 0.07f, 0.12f, 0.94f};
constexpr Color Ink{0.24f, 0.16f, 0.34f, 1}; // text on the cream card

// Reuses a RectTransform the object already has and adds one only when it is missing, so an object
// does not end up with two.
RectTransform& Place(GameObject& object, glm::vec2 position, glm::vec2 size) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) rect = &object.AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return *rect;
}

} // namespace

GameObject& Root(const std::string& name) {
    GameObject& root = Scene::Current()->CreateGameObject(name);
    root.AddComponent<Canvas>().sortingOrder = SortingOrder;
    Image& backdrop = AddImage(root, "Backdrop", "", {0, 0}, {0, 0});
    backdrop.color = Backdrop;
    // The zero size given above is only a starting value; Stretch has to come after AddImage,
    // whose Place call would otherwise overwrite the full-screen extent.
    backdrop.Rect()->Stretch();
    return root;
}

Image& AddImage(GameObject& parent, const std::string& name, const std::string& sprite, glm::vec2 position,
                glm::vec2 size, ImageType type) {
    GameObject& object = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    Place(object, position, size);
    Image& image = object.AddComponent<Image>();
    image.SetSprite(sprite);
    image.type = type;
    return image;
}

Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text, float size,
               glm::vec2 position, glm::vec2 box, bool onCard) {
    GameObject& object = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    Place(object, position, box);
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = onCard ? Ink : Colors::White;
    label.outline = !onCard;
    // Labels let the pointer through, so text lying on a button does not take its clicks.
    label.raycastTarget = false;
    return label;
}

} // namespace zc::overlay
