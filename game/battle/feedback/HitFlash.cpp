// Overlay creation, the silhouette lookup and the fade.
#include "game/battle/feedback/HitFlash.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace zc {

void HitFlash::On(SpriteRenderer& target) {
    Transform& at = target.GetTransform();
    Transform* existing = at.Find("Flash");
    HitFlash* flash = existing ? existing->GetGameObject().GetComponent<HitFlash>() : nullptr;
    if (!flash) {
        GameObject& object = target.GetGameObject().GetScene().CreateGameObject("Flash", &at);
        object.AddComponent<SpriteRenderer>();
        flash = &object.AddComponent<HitFlash>();
    }
    flash->Begin(target);
}

void HitFlash::Off(SpriteRenderer& target) {
    if (Transform* existing = target.GetTransform().Find("Flash")) existing->GetGameObject().SetActive(false);
}

void HitFlash::Begin(SpriteRenderer& target) {
    GameObject& object = GetGameObject();
    SpriteRenderer* overlay = object.GetComponent<SpriteRenderer>();
    overlay_ = overlay;
    const Sprite* source = target.GetSprite();
    if (!overlay || !source) return;
    if (source != source_) { // a new look: find its silhouette once
        source_ = source;
        std::string path = target.SpritePath() + "_flash";
        overlay->SetSprite(SpriteLibrary::Get().Contains(path) ? std::move(path) : std::string());
    }
    if (!overlay->GetSprite()) return;
    overlay->sortingOrder = target.sortingOrder; // made after the segment: draws just over it
    overlay->flipX = target.flipX;
    overlay->flipY = target.flipY;
    overlay->color.a = strength;
    left_ = duration;
    object.SetActive(true);
}

void HitFlash::Update() {
    SpriteRenderer* overlay = overlay_.Get();
    left_ -= Time::UnscaledDeltaTime();
    if (!overlay || left_ <= 0) {
        GetGameObject().SetActive(false);
        return;
    }
    overlay->color.a = strength * std::clamp(left_ / duration, 0.0f, 1.0f);
}

} // namespace zc
