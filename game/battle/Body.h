// Health of a body segment or a boss: takes hits, decides critical hits, shows the
// damage number, squashes, and on death leaves blood (or a sound) and hands itself back.
#pragma once

#include <cstdint>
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

    /// Taken out of play by the chain's pool (deactivated, kept for reuse). Projectiles homing on it
    /// give up from the next frame on, as they do once a destroyed segment has gone.
    void Retire();
    /// Back in play: the segment now comes after every existing one in SpawnOrder, as a new one would.
    void Respawn();
    /// Creation order of segments, counting a respawn as a creation (weapons pick targets in it).
    uint64_t SpawnOrder() const { return spawnOrder_; }
    /// Counts retirements; a projectile keeps the count it saw at firing.
    uint32_t Life() const { return life_; }
    /// True once the segment has been retired since it had `life`, from the frame after.
    bool RetiredSince(uint32_t life) const;
    /// While retired: true from the frame after the retirement (a destroyed segment is gone by then).
    bool RetiredBeforeThisFrame() const;
    /// Retirements of every segment so far. RetiredSince answers as it last did while this count
    /// stays the same, provided it was asked once RetirementsSettled: a projectile that saw its
    /// target in play need not look again until the count moves.
    static uint64_t Retirements() { return retirements_; }
    /// False in the frame of the latest retirement, which RetiredSince shows only from the next frame.
    static bool RetirementsSettled();
    /// One hit with a projectile's raw damage; ignored once the segment has died.
    void TakeDamage(float damage);
    bool IsDead() const { return dead_; }

    void Awake() override;

private:
    void Squash();
    void Die();

    bool dead_ = false;
    uint64_t spawnOrder_ = 0;
    uint32_t life_ = 0;
    int retiredFrame_ = 0;
    static inline uint64_t retirements_ = 0; // process-wide
};

} // namespace zc
