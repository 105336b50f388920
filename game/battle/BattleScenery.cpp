// Level look: field art and flanking scenery.
#include "game/battle/BattleScenery.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace zc {

namespace {

// Puts the level's art on the background and keeps a flank against each side of the field. Awake
// creates the flanks once as children; LateUpdate then places and stretches them every frame from
// the camera's extents. Sizes are sprite pixels divided by ppu, in the background's local units.
glm::vec2 WorldSize(const Sprite& sprite) {
    return sprite.Size() / sprite.ppu;
}

} // namespace

void BattleScenery::Awake() {
    SpriteRenderer* ground = GetComponent<SpriteRenderer>();
    if (!ground) return;
    if (!field.empty()) ground->SetSprite(field);
    if (flank.empty()) return;
    for (bool onLeft : {true, false}) {
        GameObject& side = GetGameObject().GetScene().CreateGameObject(onLeft ? "FlankLeft" : "FlankRight");
        side.GetTransform().SetParent(&GetTransform(), false);
        auto& art = side.AddComponent<SpriteRenderer>();
        art.SetSprite(flank);
        // The art is drawn for the right side, so the left copy is mirrored.
        art.flipX = onLeft;
        art.sortingOrder = ground->sortingOrder;
        (onLeft ? left_ : right_) = side.Ref();
    }
}

void BattleScenery::LateUpdate() {
    const SpriteRenderer* ground = GetComponent<SpriteRenderer>();
    const Camera* camera = Camera::Main();
    if (!ground || !ground->GetSprite() || !camera) return;
    // The floor keeps the division below from meeting a zero scale.
    float scale = std::max(GetTransform().LocalScale().x, 1e-6f);
    // In the background's own units: the field's half width and how far the screen reaches.
    float fieldHalf = WorldSize(*ground->GetSprite()).x * 0.5f;
    float reach = camera->DrawnHalfExtents().x / scale - fieldHalf;
    for (bool onLeft : {true, false}) {
        GameObject* side = (onLeft ? left_ : right_).Get();
        const SpriteRenderer* art = side ? side->GetComponent<SpriteRenderer>() : nullptr;
        if (!art || !art->GetSprite()) continue;
        float width = WorldSize(*art->GetSprite()).x;
        // With a screen half width of 30, scale 2 and fieldHalf 5, reach is 10; a flank 4 wide
        // stretches 2.5 times, and its centre at x = 10 makes it span 5 to 15.
        float stretch = std::max(1.0f, reach / width);
        float x = fieldHalf + width * stretch * 0.5f;
        side->GetTransform().SetLocalPosition({onLeft ? -x : x, 0, 0});
        side->GetTransform().SetLocalScale({stretch, 1, 1});
    }
}

} // namespace zc
