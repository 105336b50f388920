// The registry of enabled world drawables and the bounds shortcut.
#include "engine/render/Drawable.h"

#include "engine/scene/GameObject.h"

namespace zc {

/// An unordered list of drawables where each knows its place: adding and removing are O(1).
struct DrawableRegistry {
    std::vector<Drawable*> items;
    // Which index field of Drawable this list maintains. Each registry has its own field, so one
    // drawable can stand in both lists at once.
    uint32_t Drawable::*place;

    void Add(Drawable* d) {
        if (d->*place != Drawable::NotListed) return;
        d->*place = static_cast<uint32_t>(items.size());
        items.push_back(d);
    }
    void Remove(Drawable* d) {
        uint32_t at = d->*place;
        if (at == Drawable::NotListed) return;
        // The last item fills the gap: removing A from [A, B, C] leaves [C, B], with C's place now
        // 0. If d is itself the last, it is written onto itself, so its place must be set to
        // NotListed after last's place is updated.
        Drawable* last = items.back();
        items[at] = last;
        last->*place = at;
        items.pop_back();
        d->*place = Drawable::NotListed;
    }
    void RemoveAll() {
        // Add skips any drawable whose place is set, so places are reset before the list is
        // emptied; otherwise nothing could be listed again.
        for (Drawable* d : items)
            d->*place = Drawable::NotListed;
        items.clear();
    }

    static DrawableRegistry& Enabled() {
        static DrawableRegistry registry{{}, &Drawable::enabledIndex_};
        return registry;
    }
    static DrawableRegistry& Listening() {
        static DrawableRegistry registry{{}, &Drawable::listeningIndex_};
        return registry;
    }
};

namespace {

uint64_t& Version() {
    // Starts at 0, which differs from a DrawOrderList's initial ~0, so a list's first Sync
    // rebuilds even if nothing was ever enabled.
    static uint64_t version = 0;
    return version;
}

} // namespace

const std::vector<Drawable*>& Drawable::AllEnabled() {
    return DrawableRegistry::Enabled().items;
}

const std::vector<Drawable*>& Drawable::AllListening() {
    return DrawableRegistry::Listening().items;
}

uint64_t Drawable::RegistryVersion() {
    return Version();
}

void Drawable::RecheckListening() {
    DrawableRegistry& listening = DrawableRegistry::Listening();
    listening.RemoveAll();
    for (Drawable* d : DrawableRegistry::Enabled().items) {
        if (d->GetGameObject().HearsBecameInvisible()) listening.Add(d);
    }
    ++Version();
}

void Drawable::OnEnable() {
    DrawableRegistry::Enabled().Add(this);
    if (GetGameObject().HearsBecameInvisible()) DrawableRegistry::Listening().Add(this);
    ++Version();
}

void Drawable::OnDisable() {
    DrawableRegistry::Enabled().Remove(this);
    // Does nothing for a drawable that was not listening.
    DrawableRegistry::Listening().Remove(this);
    ++Version();
}

Affine2 Drawable::LocalToWorld2D() const {
    return Affine2::FromMatrix(GetTransform().LocalToWorld());
}

bool Drawable::WorldBounds(glm::vec2& min, glm::vec2& max) const {
    return Bounds(LocalToWorld2D(), min, max);
}

} // namespace zc
