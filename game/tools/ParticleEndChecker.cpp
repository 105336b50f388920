// The stop callback.
#include "game/tools/ParticleEndChecker.h"

#include "engine/scene/GameObject.h"

namespace zc {

void ParticleEndChecker::Awake() {
    ps = GetComponent<ParticleSystem>();
    ParticleSystem* system = ps.Get();
    if (!system) return;
    // Only the particle system on this object calls it, so the object is there: a plain pointer keeps
    // the callback small enough to be stored without a heap block (a pooled effect wakes mid-battle).
    system->onStopped = [object = &GetGameObject()] {
        if (object->GetComponent<ParticleEndChecker>()) object->SetActive(false);
    };
}

} // namespace zc
