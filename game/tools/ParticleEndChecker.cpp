// The stop callback.
#include "game/tools/ParticleEndChecker.h"

#include "engine/scene/GameObject.h"

namespace zc {

// Hooks the particle system's stop callback, which holds a reference it checks first, so a stop
// that comes after this checker is gone does nothing.
void ParticleEndChecker::Awake() {
    ps = GetComponent<ParticleSystem>();
    ParticleSystem* system = ps.Get();
    if (!system) return;
    system->onStopped = [self = ComponentRef<ParticleEndChecker>(this)] {
        if (ParticleEndChecker* checker = self.Get()) checker->GetGameObject().SetActive(false);
    };
}

} // namespace zc
