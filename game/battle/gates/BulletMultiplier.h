// A multiplier gate: each fresh drop that enters leaves with multiple - 1 copies beside it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "game/frame/BaseController.h"

namespace zc {

class TextRenderer;

class BulletMultiplier : public BaseController {
public:
    int multiple = 2;
    ComponentRef<TextRenderer> NeedBulletCount_text; ///< shows "x{multiple}"
    TweenHandle tween;

    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace zc
