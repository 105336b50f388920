// Overlays taken or made, the silhouette lookup and the fade.
#include "game/battle/feedback/HitFlash.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace zc {

namespace {

constexpr size_t SilhouettePathRoom = 64;

/// The silhouette path of a sprite path ("<path>_flash"), or empty where it has none. Whether a path
/// has one is looked up once, in a table with room for every look a battle shows (the segments have
/// five); the answer is built in one kept buffer, valid until the next call.
std::string_view SilhouetteOf(std::string_view sourcePath) {
    struct Known {
        std::string source; // a segment's path fits in the string itself
        bool flashes;
    };
    static std::vector<Known> known = [] {
        std::vector<Known> table;
        table.reserve(32);
        return table;
    }();
    static std::string path; // grows once to the longest name
    path.assign(sourcePath).append("_flash");
    auto it =
        std::find_if(known.begin(), known.end(), [&](const Known& k) { return k.source == sourcePath; });
    if (it == known.end())
        it = known.insert(known.end(), {std::string(sourcePath), SpriteLibrary::Get().Contains(path)});
    return it->flashes ? std::string_view(path) : std::string_view();
}

GameObject& MakeOverlay(Scene& scene, Transform& parent, bool ahead) {
    GameObject& object = scene.CreateGameObject("Flash", &parent);
    if (ahead) object.SetActive(false);
    // A silhouette's path is its segment's with "_flash": room for any the atlases hold.
    object.AddComponent<SpriteRenderer>().ReservePath(SilhouettePathRoom);
    object.AddComponent<HitFlash>();
    if (ahead) scene.MarkMadeAhead(object);
    return object;
}

} // namespace

GameObject& HitFlash::MakeSpare(Transform& holder) {
    return MakeOverlay(holder.GetGameObject().GetScene(), holder, true);
}

void HitFlash::On(SpriteRenderer& target, std::vector<GameObjectRef>& spares) {
    Transform& at = target.GetTransform();
    Transform* existing = at.Find("Flash");
    HitFlash* flash = existing ? existing->GetGameObject().GetComponent<HitFlash>() : nullptr;
    while (!flash && !spares.empty()) {
        GameObject* spare = spares.back().Get();
        spares.pop_back();
        if (!spare) continue; // destroyed with the scene's objects
        spare->GetTransform().SetParent(&at, false);
        flash = spare->GetComponent<HitFlash>();
    }
    if (!flash) flash = MakeOverlay(target.GetGameObject().GetScene(), at, false).GetComponent<HitFlash>();
    flash->Begin(target);
}

void HitFlash::Off(SpriteRenderer& target) {
    if (Transform* existing = target.GetTransform().Find("Flash")) existing->GetGameObject().SetActive(false);
}

void HitFlash::Begin(SpriteRenderer& target) {
    GameObject& object = GetGameObject();
    SpriteRenderer* overlay = object.GetComponent<SpriteRenderer>();
    // It draws over its segment at the same sorting order by being the newer of the two: an overlay
    // made before the battle is made anew the first time it flashes, as one made then would be.
    if (overlay && !object.ActiveInHierarchy() && overlay->Serial() < target.Serial()) overlay->RenewSerial();
    overlay_ = overlay;
    const Sprite* source = target.GetSprite();
    if (!overlay || !source) return;
    if (source != source_) { // a new look: find its silhouette once
        source_ = source;
        overlay->SetSprite(SilhouetteOf(target.SpritePath()));
    }
    if (!overlay->GetSprite()) return;
    overlay->sortingOrder = target.sortingOrder; // newer than the segment: draws just over it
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
