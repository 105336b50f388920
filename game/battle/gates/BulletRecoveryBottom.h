// A barrier: swallows NeedBulletCount drops, then disappears so later drops pass.
#pragma once

#include "engine/scene/Tween.h"
#include "game/frame/BaseController.h"

namespace zc {

class TextRenderer;

class BulletRecoveryBottom : public BaseController {
public:
    int NeedBulletCount = 10;
    ComponentRef<TextRenderer> NeedBulletCount_text; ///< shows "-{NeedBulletCount}"
    TweenHandle tween;

    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace zc
