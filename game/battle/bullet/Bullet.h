// A homing bullet: hits its target's Body, or flies on to where the target stood
// and gives its unit of ammunition back.
#pragma once

#include "game/battle/bullet/BaseBullet.h"

namespace zc {

class Bullet : public BaseBullet {
public:
    void Harm();
    /// The shot missed: the spent unit goes back to BulletCount.
    void MissBody(glm::vec3 pos);

    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace zc
