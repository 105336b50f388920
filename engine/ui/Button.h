// A clickable UI element: click listeners run when a press and release land on
// its object while it is interactable, and its target graphic is tinted by state
// (normal, pressed, disabled).
#pragma once

#include <functional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace zc {

class Graphic;

class Button : public Component, public IPointerHandler {
public:
    bool interactable = true;
    Color normalColor = Colors::White;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// The graphic tinted by state; the first Graphic of the object when not set.
    ComponentRef<Graphic> targetGraphic;

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    /// Runs the click listeners as a click would (when interactable).
    void Click();
    bool IsPressed() const { return pressed_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    void ApplyTint();

    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
};

} // namespace zc
