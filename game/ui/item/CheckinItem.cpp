// Check-in entry looks and pulse.
#include "game/ui/item/CheckinItem.h"

#include "engine/scene/Tween.h"

namespace zc {

// Gives an entry its signed look and runs its release pulse; parts whose reference is empty are
// skipped.
void CheckinItem::Down() {
    if (GameObject* mask = MaskImage.Get()) mask->SetActive(true);
    if (GameObject* high = image_high.Get()) high->SetActive(false);
}

void CheckinItem::PlayAnimator() {
    if (GameObject* image = DoImage.Get()) {
        // Two loops, because the yoyo's second pass restores the scale.
        TweenScale(image->GetTransform(), glm::vec3(1.1f), 0.05f).SetLoops(2, LoopType::Yoyo);
    }
}

} // namespace zc
