// The life of a pooled one-shot effect (explosion, laser): its "play" animation
// restarts each time the pool hands it out, and its "end" event frees it.
#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"

namespace zc {

/// Restarts the "play" animation of the object's rig from its beginning.
void ReplayEffect(GameObject& object);
/// True for the event that ends the effect's animation.
inline bool IsEffectEnd(std::string_view event) {
    return event == "end";
}

/// The shared end of a pooled effect's component: its animation's "end" event calls AniEnd, which
/// frees the effect (inactive, back in its pool). Base: the component class the effect is.
template <class Base> class PooledEffectEnd : public Base {
public:
    /// Frees the effect; called at the end of its animation.
    void AniEnd() { this->GetGameObject().SetActive(false); }

    bool OnAnimationEvent(std::string_view name) override {
        if (!IsEffectEnd(name)) return false;
        AniEnd();
        return true;
    }
};

} // namespace zc
