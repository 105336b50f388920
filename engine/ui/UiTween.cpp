// Anchored-position tweens.
#include "engine/ui/UiTween.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace zc {

namespace {

/// Tweens one or both axes; the untouched axis keeps whatever it has at each step.
TweenHandle TweenAxes(RectTransform& rect, glm::vec2 to, glm::bvec2 axes, float duration) {
    // The tween may outlive the element, so the step holds a handle and does nothing once it is
    // gone.
    ComponentRef<RectTransform> ref(&rect);
    // The start is read once, at the call, not when the first step runs.
    glm::vec2 from = rect.AnchoredPosition();
    return TweenVec2(from, to, duration,
                     [ref, axes](glm::vec2 v) {
                         RectTransform* r = ref.Get();
                         if (!r) return;
                         glm::vec2 p = r->AnchoredPosition();
                         // With only x chosen, a step of (30, 3) on an element now at (12, 7)
                         // writes (30, 7), so separate x and y tweens can run together.
                         r->SetAnchoredPosition({axes.x ? v.x : p.x, axes.y ? v.y : p.y});
                     })
        .SetTarget(rect.GetGameObject().Ref());
}

} // namespace

TweenHandle TweenAnchorPos(RectTransform& rect, glm::vec2 to, float duration) {
    return TweenAxes(rect, to, {true, true}, duration);
}

TweenHandle TweenAnchorPosX(RectTransform& rect, float x, float duration) {
    // The zero is a filler: y is interpolated towards it but not applied.
    return TweenAxes(rect, {x, 0}, {true, false}, duration);
}

TweenHandle TweenAnchorPosY(RectTransform& rect, float y, float duration) {
    return TweenAxes(rect, {0, y}, {false, true}, duration);
}

} // namespace zc
