// Falling motion.
#include "game/battle/GravitySimulator.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace zc {

// Updates the speed before the height, so each step already uses the new speed, and pins the
// object to groundY on landing.
void GravitySimulator::Update() {
    float dt = Time::DeltaTime();
    verticalVelocity += gravity * dt;
    Transform& t = GetTransform();
    glm::vec3 p = t.Position();
    float y = p.y + verticalVelocity * dt;
    if (y <= groundY) {
        y = groundY;
        // Otherwise the speed would keep building up while the object rests.
        verticalVelocity = 0;
    }
    t.SetPosition({p.x, y, p.z});
}

} // namespace zc
