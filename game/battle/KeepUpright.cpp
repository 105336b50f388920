// Upright child.
#include "game/battle/KeepUpright.h"

#include "engine/scene/GameObject.h"

namespace zc {

// Overwrites the world position and rotation each LateUpdate; without a parent only the rotation
// is reset.
void KeepUpright::LateUpdate() {
    Transform& t = GetTransform();
    if (const Transform* parent = t.Parent()) t.SetPosition(parent->Position() + offset);
    t.SetRotation(glm::quat(1, 0, 0, 0));
}

} // namespace zc
