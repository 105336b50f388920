// Pooled one-shot effects.
#include "game/battle/bullet/PooledEffect.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"

namespace zc {

// Sets the animation without looping, so it runs once per call; an object without a rig is left
// unchanged.
void ReplayEffect(GameObject& object) {
    if (auto* skeleton = object.GetComponentInChildren<SkeletonAnimation>(true)) {
        skeleton->State().SetAnimation(0, "play", false);
    }
}

} // namespace zc
