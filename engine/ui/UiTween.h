// Tweens of a RectTransform's anchored position (the object is the tween's
// target, so the tween dies with it).
#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Tween.h"

namespace zc {

class RectTransform;

TweenHandle TweenAnchorPos(RectTransform& rect, glm::vec2 to, float duration);
TweenHandle TweenAnchorPosX(RectTransform& rect, float x, float duration);
TweenHandle TweenAnchorPosY(RectTransform& rect, float y, float duration);

} // namespace zc
