// Segment health: hits with bonuses and critical hits, squash, death.
#include "game/battle/Body.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/RoundHalfEven.h"
#include "game/battle/feedback/Feedback.h"
#include "game/model/FightModel.h"
#include "game/system/AudioSystem.h"
#include "game/system/ObjectPool.h"
#include "game/system/PlayerSystem.h"

namespace zc {

namespace {
uint64_t nextSpawnOrder = 1; // process-wide, so every segment ever made has its own place
int lastRetiredFrame = -1;   // of any segment
} // namespace

void Body::Awake() {
    spawnOrder_ = nextSpawnOrder++;
}

void Body::Retire() {
    ++life_;
    retiredFrame_ = Time::FrameCount();
    ++retirements_;
    lastRetiredFrame = retiredFrame_;
}

bool Body::RetirementsSettled() {
    return lastRetiredFrame != Time::FrameCount();
}

void Body::Respawn() {
    spawnOrder_ = nextSpawnOrder++;
}

bool Body::RetiredSince(uint32_t life) const {
    return life != life_ && RetiredBeforeThisFrame();
}

bool Body::RetiredBeforeThisFrame() const {
    return life_ > 0 && Time::FrameCount() > retiredFrame_;
}

void Body::Init(float health, std::function<void()> action) {
    currentHealth = health;
    destroyAction = std::move(action);
    dead_ = false;
}

void Body::TakeDamage(float damage) {
    // The segment stays in the scene until the end of the frame: a later hit in that frame
    // must neither run the destroy action again nor count the enemy twice.
    if (dead_) return;
    auto& fight = GetModel<FightModel>();
    auto& player = GetSystem<PlayerSystem>();
    float r = Random::Value();
    bool critical = (player.Crt() + fight.AddCrt.Value()) / 100 >= r;
    float value = damage + damage * fight.AddAtk.Value() / 100;
    if (critical) value += value * (player.CrtDamage() + fight.AddCrtDamage.Value()) / 100;
    if (!tween.IsActive() && type == EnemyType::Normal) Squash();
    std::string shown = std::to_string(static_cast<long long>(RoundHalfEven(value)));
    GetSystem<ObjectPool>().GetTmpText(GetTransform().Position(), shown,
                                       critical ? "Hp_isCritical" : "Hp_notCritical");
    feedback::Hit(*this, critical);
    currentHealth -= value;
    if (currentHealth <= 0) {
        Die();
        tween.Kill();
    }
}

void Body::Squash() {
    tween = TweenScale(GetTransform(), glm::vec3(0.95f), 0.2f)
                .SetLoops(2, LoopType::Yoyo)
                .SetUpdate(true)
                .OnComplete([object = GetGameObject().Ref()] { // a handle small enough not to allocate
                    GameObject* owner = object.Get();
                    if (Body* body = owner ? owner->GetComponent<Body>() : nullptr) body->tween = {};
                });
}

void Body::Die() {
    dead_ = true;
    if (type == EnemyType::Normal) {
        feedback::Death(*this, GetSystem<ObjectPool>().GetBloodObjPool(GetTransform().Position()));
    } else {
        GetSystem<AudioSystem>().OnPlaySoundEffect("Die_normal");
        feedback::BossDeath(*this);
    }
    if (destroyAction) destroyAction();
}

} // namespace zc
