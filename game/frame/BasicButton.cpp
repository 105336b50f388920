// Press feedback, click handlers and the notification dot.
#include "game/frame/BasicButton.h"

#include "engine/scene/Tween.h"
#include "game/system/AudioSystem.h"

namespace zc {

// A press or release first checks that the engine button exists and is interactable, then tweens
// the object's scale; a press also plays the click sound. Click handlers are passed on to the
// engine button, which is looked up while btn is empty.
Button* BasicButton::GetButton() {
    if (!btn) btn = GetComponent<Button>();
    return btn.Get();
}

void BasicButton::AddListener(std::function<void()> action) {
    if (Button* button = GetButton()) button->AddListener(std::move(action));
}

void BasicButton::RemoveAllListener() {
    if (Button* button = GetButton()) button->RemoveAllListeners();
}

void BasicButton::PlayAudioEffect() {
    GetSystem<AudioSystem>().OnPlaySoundEffect("ButtonClick");
}

void BasicButton::RedPoint(bool show) {
    if (Transform* dot = GetTransform().Find("RedPoint")) dot->GetGameObject().SetActive(show);
}

void BasicButton::OnPointerDown(const PointerEventData&) {
    if (!Pressable()) return;
    PulseTo(PressedScale);
    PlayAudioEffect();
}

void BasicButton::OnPointerUp(const PointerEventData&) {
    if (Pressable()) PulseTo(1);
}

bool BasicButton::Pressable() {
    Button* button = GetButton();
    return button && button->interactable;
}

void BasicButton::PulseTo(float scale) {
    // SetUpdate(true) runs the tween on unscaled time; otherwise the pulse would stand still in a
    // paused game.
    TweenScale(GetTransform(), glm::vec3(scale), PulseSeconds).SetUpdate(true);
}

} // namespace zc
