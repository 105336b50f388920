// Panel animations shared by every panel.
#include "game/frame/BaseUI.h"

#include "engine/scene/Tween.h"

namespace zc {

// Gives panels their shared opening and closing, a scale tween on one part of the panel, with
// deactivation held back until the closing tween ends.
void BaseUI::TurnOn_Animation() {
    GameObject* target = DoAniOBj.Get();
    if (!target) return;
    target->GetTransform().SetLocalScale(glm::vec3(0));
    TweenScale(target->GetTransform(), glm::vec3(1), 0.2f).SetEase(Ease::OutBack).SetUpdate(true);
}

void BaseUI::TurnOff_Animation() {
    GameObject* target = DoAniOBj.Get();
    GameObjectRef self = GetGameObject().Ref();
    // Without an animated part there is no tween to wait for.
    if (!target) {
        GetGameObject().SetActive(false);
        return;
    }
    // The callback runs after this method has returned, so it looks the panel up again in case it
    // was destroyed meanwhile.
    TweenScale(target->GetTransform(), glm::vec3(0), 0.1f).SetUpdate(true).OnComplete([self] {
        if (GameObject* panel = self.Get()) panel->SetActive(false);
    });
}

void BaseUI::ShowInFront() {
    GetGameObject().SetActive(true);
    GetTransform().SetAsLastSibling();
}

} // namespace zc
