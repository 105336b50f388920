// Hiding the parent.
#include "game/tools/InvisibleHide.h"

#include "engine/scene/GameObject.h"

namespace zc {

void InvisibleHide::OnBecameInvisible() {
    if (Transform* parent = GetTransform().Parent()) parent->GetGameObject().SetActive(false);
}

} // namespace zc
