// The pulse.
#include "game/tools/Scaletip.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"

namespace zc {

// Scale 1 is set before the tween starts, because the tween swings from there.
void Scaletip::Awake() {
    GetTransform().SetLocalScale(glm::vec3(1));
    TweenScale(GetTransform(), glm::vec3(scaleSize), 1).SetLoops(-1, LoopType::Yoyo);
}

} // namespace zc
