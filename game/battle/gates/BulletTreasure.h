// A treasure gate: after NeedBulletCount drops it opens the card choice and asks for
// the next count of the shared sequence.
#pragma once

#include "engine/scene/Tween.h"
#include "game/frame/BaseController.h"

namespace zc {

class TextRenderer;

class BulletTreasure : public BaseController {
public:
    static constexpr int FirstNeed = 10;

    int NeedBulletCount = FirstNeed;
    ComponentRef<TextRenderer> NeedBulletCount_text; ///< shows "-{NeedBulletCount}"
    TweenHandle tween;

    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace zc
