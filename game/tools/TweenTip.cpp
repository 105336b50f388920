// The bob.
#include "game/tools/TweenTip.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"

namespace zc {

void TweenTip::OnEnable() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = &GetGameObject().AddComponent<RectTransform>();
    rect->SetAnchoredPosition({0, StartY});
    // The tween targets this object, which owns the rect.
    TweenFloat(StartY, EndY, 1,
               [rect](float y) {
                   rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
               })
        .SetTarget(GetGameObject().Ref())
        .SetLoops(-1, LoopType::Yoyo);
}

} // namespace zc
