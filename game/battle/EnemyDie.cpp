// Head death hand-off.
#include "game/battle/EnemyDie.h"

#include "engine/scene/Scene.h"
#include "game/battle/SplineBlockController.h"

namespace zc {

// Turns the "end" animation event into a DestroyQC call, looking the controller up each time and
// doing nothing when there is none.
void EnemyDie::Die() {
    if (auto* controller = FindObjectOfType<SplineBlockController>()) controller->DestroyQC();
}

bool EnemyDie::OnAnimationEvent(std::string_view name) {
    if (name != "end") return false;
    Die();
    return true;
}

} // namespace zc
