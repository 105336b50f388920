// Rectangle hit testing for UI graphics (rotation and scale included).
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"

namespace zc {

RectTransform* Graphic::Rect() const {
    return GetComponent<RectTransform>();
}

void Graphic::Awake() {
    if (!Rect()) GetGameObject().AddComponent<RectTransform>();
}

bool Graphic::HitTest(glm::vec2 screen) const {
    RectTransform* rect = Rect();
    if (!rect) return false;
    glm::vec2 local;
    return rect->LocalToScreen().Invert(screen, local) && rect->LocalRect().Contains(local);
}

} // namespace zc
