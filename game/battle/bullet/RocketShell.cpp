// Homing rocket shell.
#include "game/battle/bullet/RocketShell.h"

#include "game/battle/bullet/Boom.h"
#include "game/system/ObjectPool.h"

namespace zc {

// Flies by the base class's Fly each frame, and any result but Flying swaps the shell for a pooled
// explosion at the same position and rotation; a trigger touch does so only while OpenCol is set.
void RocketShell::Update() {
    if (Fly() != Flight::Flying) Harm();
}

void RocketShell::Harm() {
    Transform& t = GetTransform();
    CreatePrefab("Boom", t.Position(), t.Rotation());
    GetGameObject().SetActive(false);
}

GameObject* RocketShell::CreatePrefab(const std::string& name, glm::vec3 pos, glm::quat angle) {
    return GetSystem<ObjectPool>().GetBullet<Boom>(name, pos, angle);
}

void RocketShell::OnTriggerEnter2D(Collider2D&) {
    if (OpenCol) Harm();
}

} // namespace zc
