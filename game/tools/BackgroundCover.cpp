// World background cover.
#include "game/tools/BackgroundCover.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zc {

void BackgroundCover::LateUpdate() {
    Camera* camera = Camera::Main();
    SpriteRenderer* background = GetGameObject().GetComponent<SpriteRenderer>();
    const Sprite* sprite = background ? background->GetSprite() : nullptr;
    if (!camera || !sprite) return;
    // Dividing by ppu gives the art's size in world units; overscan counts twice, once per edge.
    glm::vec2 art = sprite->Size() / sprite->ppu, view = camera->HalfExtents() * 2.0f + 2 * overscan;
    // The larger ratio covers both axes: a 7.8 by 11.8 view over 6 by 10 art needs 1.3, not 1.18.
    float scale = std::max(view.x / art.x, view.y / art.y);
    GetTransform().SetLocalScale(glm::vec3(scale, scale, 1));
}

} // namespace zc
