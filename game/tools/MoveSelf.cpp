// The approach, then the endless sweep.
#include "game/tools/MoveSelf.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Tween.h"

namespace zc {

void MoveSelf::OnEnable() {
    GameObject* left = leftTop.Get();
    if (!left) return;
    Transform& transform = GetTransform();
    GameObjectRef right = RightTop;
    float sweep = speed;
    // The tweens target this object, so the transform outlives every callback.
    TweenMoveX(transform, left->GetTransform().Position().x, ApproachSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([&transform, right, sweep] {
            if (GameObject* other = right.Get()) {
                TweenMoveX(transform, other->GetTransform().Position().x, sweep)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Yoyo);
            }
        });
}

} // namespace zc
