// World slider fill.
#include "game/battle/BarFill.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"

namespace zc {

void BarFill::LateUpdate() {
    const Slider* source = slider ? slider.Get() : GetComponent<Slider>();
    SpriteRenderer* sprite = fill.Get();
    if (!source || !sprite) return;
    float shown = width * source->NormalizedValue();
    sprite->size.x = shown;
    sprite->SetEnabled(shown > 0); // an empty bar shows no sliver of fill
    Transform& t = sprite->GetTransform();
    glm::vec3 p = t.LocalPosition();
    t.SetLocalPosition({(shown - width) / 2, p.y, p.z});
}

} // namespace zc
