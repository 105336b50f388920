// The registry of enabled world drawables and the bounds shortcut.
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace zc {

namespace {

// Maintains two process-wide lists, the enabled drawables and those whose object hears
// OnBecameInvisible, with a version number that tells holders of a copy that something changed.
// OnEnable and OnDisable update the lists in step, and RecheckListening rebuilds the second from
// the first. The lists hold plain pointers and own nothing, so a drawable must pass through
// OnDisable before it is destroyed.
std::vector<Drawable*>& Registry() {
    static std::vector<Drawable*> drawables;
    return drawables;
}

std::vector<Drawable*>& Listening() {
    static std::vector<Drawable*> drawables;
    return drawables;
}

uint64_t& Version() {
    static uint64_t version = 0;
    return version;
}

} // namespace

const std::vector<Drawable*>& Drawable::AllEnabled() { return Registry(); }

const std::vector<Drawable*>& Drawable::AllListening() { return Listening(); }

uint64_t Drawable::RegistryVersion() { return Version(); }

void Drawable::RecheckListening() {
    auto& listening = Listening();
    listening.clear();
    for (Drawable* d : Registry()) {
        if (d->GetGameObject().HearsBecameInvisible()) listening.push_back(d);
    }
    ++Version();
}

void Drawable::OnEnable() {
    // Placed in draw order, so the renderer seldom has to sort.
    auto& drawables = Registry();
    // With equal sorting orders the serial decides, so a drawable that is enabled again returns to
    // its creation place instead of the end.
    auto at = std::upper_bound(drawables.begin(), drawables.end(), this,
                               [](const Drawable* a, const Drawable* b) { return DrawsBefore(*a, *b); });
    drawables.insert(at, this);
    if (GetGameObject().HearsBecameInvisible()) Listening().push_back(this);
    ++Version();
}

void Drawable::OnDisable() {
    std::erase(Registry(), this);
    std::erase(Listening(), this);
    ++Version();
}

Affine2 Drawable::LocalToWorld2D() const { return Affine2::FromMatrix(GetTransform().LocalToWorld()); }

bool Drawable::WorldBounds(glm::vec2& min, glm::vec2& max) const { return Bounds(LocalToWorld2D(), min, max); }

} // namespace zc
