// The life of a pooled one-shot effect (explosion, laser): its "play" animation
// restarts each time the pool hands it out, and its "end" event frees it.
#pragma once

#include <string_view>

namespace zc {

class GameObject;

/// Restarts the "play" animation of the object's rig from its beginning.
void ReplayEffect(GameObject& object);
/// True for the event that ends the effect's animation.
inline bool IsEffectEnd(std::string_view event) {
    return event == "end";
}

} // namespace zc
