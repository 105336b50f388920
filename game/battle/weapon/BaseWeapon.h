// One of the hero's fruit weapons: turns toward a randomly chosen living segment and
// fires a pooled projectile at it whenever its cool-down has passed and ammunition lasts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/ComponentsOfType.h"
#include "game/frame/BaseController.h"
#include "game/model/FightModel.h"
#include "game/system/ObjectPool.h"

namespace zc {

class BaseBullet;
class Body;
class SkeletonAnimation;

class BaseWeapon : public BaseController {
public:
    using WeaponType = FightModel::WeaponType;

    GameObjectRef creatBulletPoint; ///< the muzzle: projectiles start here with its rotation
    WeaponType type = WeaponType::Weapon_1;
    GameObjectRef target;
    ComponentRef<SkeletonAnimation> animator;                 ///< the figure's rig, found at creation
    std::optional<std::vector<ComponentRef<Body>>> targetSBC; ///< none before the first search
    float time = 0;                                           ///< seconds since the last shot
    float cd = 0;

    /// Seconds between shots of a kind: 0.2, 1, 0.1, 0.5.
    static float CoolDown(WeaponType kind);
    /// Pool name of a kind's projectile.
    static const char* ProjectileName(WeaponType kind);
    /// Sound a kind plays once per shot.
    static const char* ShotSound(WeaponType kind);

    /// One firing step; WeaponManager calls it every frame, also while the weapon is off.
    void Shot();
    float ReturnCd();
    /// Plays the shot sound and takes the projectile from the pool at the muzzle.
    BaseBullet* ReturnBullet();
    /// A pooled object with component K, named `name`, at pos with rotation angle; its K, or null.
    template <class K> K* CreatePrefab(const std::string& name, glm::vec3 pos, glm::quat angle) {
        GameObject* object = GetSystem<ObjectPool>().GetBullet<K>(name, pos, angle);
        return object ? object->GetComponent<K>() : nullptr;
    }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    ComponentsOfType<Body> bodies_; ///< the scene's segments, collected again only when components come or go
    FightModel* fight_ = nullptr;   ///< looked up at the first shot, not every frame

    FightModel& Fight();

    bool TargetAlive() const;
    void FindTarget();
    void Aim();
    void Play(const char* animation);
};

} // namespace zc
