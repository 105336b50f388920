// Forwards a tap to the roster.
#include "game/ui/item/CClickImage.h"

#include "engine/scene/Scene.h"
#include "game/ui/Characters.h"

namespace zc {

void CClickImage::OnPointerClick(const PointerEventData&) {
    if (Characters* roster = FindObjectOfType<Characters>()) roster->ClickImage();
}

} // namespace zc
