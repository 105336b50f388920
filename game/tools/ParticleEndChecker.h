// Frees a pooled effect once its particles are done: deactivates its own object
// when the particle system on it has stopped and its last particle has died.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace zc {

class ParticleEndChecker : public Component {
public:
    /// The particle system of this object, taken on creation.
    ComponentRef<ParticleSystem> ps;

    void Awake() override;
};

} // namespace zc
