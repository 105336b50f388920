// Explosion: a blast around it when the pool hands it out.
#include "game/battle/bullet/Boom.h"

#include "engine/physics/PhysicsWorld.h"
#include "game/battle/RoundHalfEven.h"
#include "game/battle/bullet/PooledEffect.h"
#include "game/battle/bullet/Strike.h"
#include "game/battle/feedback/Feedback.h"
#include "game/system/AudioSystem.h"
#include "game/system/PlayerSystem.h"

namespace zc {

namespace {
constexpr int MaxStruck = 3;
/// Room for the colliders one blast meets (a dozen at most in the busiest battles).
constexpr size_t ReservedColliders = 32;
} // namespace

Boom::Boom() {
    struck_.reserve(ReservedColliders);
}

void Boom::OnEnable() {
    ReplayEffect(GetGameObject());
    if (PhysicsWorld* world = SyncedPhysicsWorld()) {
        glm::vec3 p = GetTransform().Position();
        float damage = RoundHalfEven(2 * GetSystem<PlayerSystem>().Damage());
        world->OverlapCircleAll({p.x, p.y}, radius, layerMask, struck_);
        StrikeBodies(struck_, MaxStruck, damage);
    }
    GetSystem<AudioSystem>().OnPlaySoundEffect("Boom");
    feedback::Explosion(GetTransform().Position());
}

} // namespace zc
