// Button clicks and the colour-tint transition.
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace zc {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Button::ApplyTint() {
    if (Graphic* g = targetGraphic.Get())
        g->tint = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Button::LateUpdate() {
    ApplyTint();
}

void Button::OnDisable() {
    pressed_ = false;
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = interactable;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return;
    // A copy: a listener may add or remove listeners (panels rebind on show).
    std::vector<std::function<void()>> listeners = listeners_;
    for (auto& listener : listeners)
        listener();
}

} // namespace zc
