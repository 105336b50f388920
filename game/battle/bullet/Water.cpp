// Water drop.
#include "game/battle/bullet/Water.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace zc {

// Keeps the body found here and resets its vertical speed each physics step, leaving sideways
// motion alone.
void Water::Awake() {
    rb = GetComponent<Rigidbody2D>();
}

void Water::FixedUpdate() {
    if (Rigidbody2D* body = rb.Get()) body->velocity = {body->velocity.x, gravityForce};
}

} // namespace zc
