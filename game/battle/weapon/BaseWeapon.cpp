// Weapon aiming and firing.
#include "game/battle/weapon/BaseWeapon.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Scene.h"
#include "game/battle/Body.h"
#include "game/battle/bullet/BaseBullet.h"
#include "game/system/AudioSystem.h"

namespace zc {
namespace {

/// Room for the segments in play at once (a dozen in the busiest battles): a search allocates nothing.
constexpr size_t ReservedTargets = 64;

// Picks a living segment at random, turns toward it and fires on a cool-down, with the figures for
// each weapon kind held in one table. Update either aims at the current target or searches for a
// new one, while Shot, called separately, counts time and spends the shared ammunition. The two
// meet in target and targetSBC: Shot holds fire until a first search has created the list.
struct KindInfo {
    float coolDown;
    const char* projectile;
    const char* sound;
};

const KindInfo& Info(FightModel::WeaponType kind) {
    // The enum's integer value is the row index, so the rows must stay in the order of WeaponType
    // and a new kind needs its own row.
    static const KindInfo kinds[] = {{0.2f, "Bullet", "Banana rifle"},
                                     {1.0f, "RocketShell", "Tomato shell"},
                                     {0.1f, "AdvancedBullet", "Dragonfruit Machine Gun"},
                                     {0.5f, "Laser", "Watermelon laser"}};
    return kinds[int(kind)];
}

} // namespace

float BaseWeapon::CoolDown(WeaponType kind) {
    return Info(kind).coolDown;
}
const char* BaseWeapon::ProjectileName(WeaponType kind) {
    return Info(kind).projectile;
}
const char* BaseWeapon::ShotSound(WeaponType kind) {
    return Info(kind).sound;
}

float BaseWeapon::ReturnCd() {
    return cd = CoolDown(type);
}

BaseBullet* BaseWeapon::ReturnBullet() {
    GetSystem<AudioSystem>().OnPlayOnceSoundEffect(ShotSound(type));
    GameObject* muzzle = creatBulletPoint.Get();
    // Without a muzzle object the projectile starts at the weapon's own position and rotation.
    const Transform& from = muzzle ? muzzle->GetTransform() : GetGameObject().GetTransform();
    return CreatePrefab<BaseBullet>(ProjectileName(type), from.Position(), from.Rotation());
}

void BaseWeapon::Awake() {
    time = 0;
    ReturnCd();
    if (SkeletonAnimation* rig = GetComponentInChildren<SkeletonAnimation>(true)) animator = rig;
}

void BaseWeapon::OnEnable() {
    GetGameObject().GetTransform().SetAsLastSibling();
}

void BaseWeapon::Update() {
    if (TargetAlive())
        Aim();
    else
        FindTarget();
}

bool BaseWeapon::TargetAlive() const {
    const GameObject* object = target.Get();
    if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) return false;
    const Body* body = object->GetComponent<Body>();
    // A target without a Body counts as alive for as long as its object is active.
    return !body || !body->IsDead();
}

void BaseWeapon::FindTarget() {
    // Refilled in place (a search runs every frame without a target): the living active bodies
    // in spawn order, which is creation order with a pooled segment's respawn counted as a creation.
    if (!targetSBC) {
        targetSBC.emplace().reserve(ReservedTargets);
        bodies_.Reserve(ReservedTargets);
    }
    std::vector<ComponentRef<Body>>& living = *targetSBC;
    living.clear();
    for (Body* body : bodies_.In(GetGameObject().GetScene())) {
        const GameObject& object = body->GetGameObject();
        if (body->IsDestroyed() || object.IsDestroyed() || !object.ActiveInHierarchy()) continue;
        if (!body->IsDead()) living.emplace_back(body);
    }
    // Sorting ties the random index to spawn order, so the pick does not depend on the order in
    // which bodies_ yields the segments.
    std::sort(living.begin(), living.end(), [](const ComponentRef<Body>& a, const ComponentRef<Body>& b) {
        return a.Get()->SpawnOrder() < b.Get()->SpawnOrder();
    });
    if (targetSBC->empty()) return;
    int pick = Random::Range(0, int(targetSBC->size()));
    target = (*targetSBC)[pick].Get()->GetGameObject().Ref();
}

// Call only after TargetAlive has returned true, as target is dereferenced unchecked.
void BaseWeapon::Aim() {
    Transform& transform = GetGameObject().GetTransform();
    glm::vec3 to = target.Get()->GetTransform().Position() - transform.Position();
    float angle = std::atan2(to.y, to.x);
    glm::quat aim = glm::angleAxis(angle, glm::vec3(0, 0, 1));
    // At 60 frames per second f is about 0.083, so each frame closes a twelfth of the remaining
    // turn; the clamp keeps a 0.3 s frame (1.5) from turning past the target.
    float f = std::clamp(Time::DeltaTime() * 5, 0.0f, 1.0f);
    transform.SetRotation(glm::slerp(transform.Rotation(), aim, f));
}

void BaseWeapon::Play(const char* animation) {
    if (SkeletonAnimation* rig = animator.Get()) rig->State().SetAnimation(0, animation, false);
}

FightModel& BaseWeapon::Fight() {
    if (!fight_) fight_ = &GetModel<FightModel>();
    return *fight_;
}

// Time is added before the ammunition check, so the cool-down keeps running with none left and a
// refill can be fired at once.
void BaseWeapon::Shot() {
    time += Time::DeltaTime();
    FightModel& fight = Fight();
    if (fight.BulletCount.Value() <= 0) {
        SkeletonAnimation* rig = animator.Get();
        auto current = rig ? rig->State().GetCurrent(0) : nullptr;
        // The name check keeps idle from being restarted on each call while ammunition is out.
        if (rig && (!current || current->Name() != "idle")) Play("idle");
        return;
    }
    if (time < cd || !targetSBC) return;
    if (TargetAlive() && !targetSBC->empty()) {
        time = 0;
        // Reads the cool-down again from type, so a changed kind sets the wait from this shot on.
        ReturnCd();
        Play("atk");
        if (BaseBullet* bullet = ReturnBullet()) bullet->Init(target.Get());
        fight.BulletCount = fight.BulletCount.Value() - 1;
        return;
    }
    // No living target: time is not reset, so the shot leaves on the next call that finds one.
    Play("idle");
    FindTarget();
}

} // namespace zc
