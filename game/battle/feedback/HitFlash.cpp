// Overlay creation, the silhouette lookup and the fade.
#include "game/battle/feedback/HitFlash.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace zc {

namespace {

struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};

/// The silhouette of a sprite path ("<path>_flash"), or empty where it has none; looked up once per path.
const std::string& SilhouetteOf(const std::string& sourcePath) {
    static std::unordered_map<std::string, std::string, PathHash, std::equal_to<>> silhouettes;
    if (auto it = silhouettes.find(sourcePath); it != silhouettes.end()) return it->second;
    std::string path = sourcePath + "_flash";
    if (!SpriteLibrary::Get().Contains(path)) path.clear();
    return silhouettes.emplace(sourcePath, std::move(path)).first->second;
}

} // namespace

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
        overlay->SetSprite(SilhouetteOf(target.SpritePath()));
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
