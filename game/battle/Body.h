// Health of a body segment or a boss: takes hits, decides critical hits, shows the
// damage number, squashes, and on death leaves blood (or a sound) and hands itself back.
#pragma once

#include <functional>

#include "engine/scene/Tween.h"
#include "game/battle/EnemyType.h"
#include "game/frame/BaseController.h"

namespace zc {

class Body : public BaseController {
  public:
    float currentHealth = 0;
    std::function<void()> destroyAction;
    EnemyType type = EnemyType::Normal;
    TweenHandle tween; ///< the running squash, if any

    /// Called by the path controller when it spawns the segment; the action removes it.
    void Init(float health, std::function<void()> action);
    float GetRemainingHealth() const { return currentHealth; }
    /// One hit with a projectile's raw damage; ignored once the segment has died.
    void TakeDamage(float damage);
    bool IsDead() const { return dead_; }

  private:
    void Squash();
    void Die();

    bool dead_ = false;
};

} // namespace zc
