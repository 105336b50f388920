// A homing shell that bursts into an explosion at its target, or where the target
// stood, or at the first trigger it touches once the target is gone.
#pragma once

#include <string>

#include "game/battle/bullet/BaseBullet.h"

namespace zc {

class RocketShell : public BaseBullet {
public:
    /// Bursts: an explosion from the pool here, and the shell is freed. No refund.
    void Harm();
    /// An explosion-kind object named `name` from the pool.
    GameObject* CreatePrefab(const std::string& name, glm::vec3 pos, glm::quat angle);

    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace zc
