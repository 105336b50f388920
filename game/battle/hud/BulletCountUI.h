// The battle HUD: resets the battle on creation, shows ammunition, health and the
// shield, plays the hero's hit and heal reactions, flies won weapons to their slots,
// and on death opens the revive offer or ends the battle in defeat.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/frame/BaseController.h"
#include "game/model/FightModel.h"

namespace zc {

class Animator;
class SkeletonAnimation;
class Slider;
class Text;

class BulletCountUI : public BaseController {
public:
    ComponentRef<Text> bulletCount;
    std::vector<GameObjectRef> WeaponObj; ///< the hero's weapons, by weapon kind
    GameObjectRef weaponObj_Unlock;       ///< flying icon of the unlock gate; one child per kind
    GameObjectRef weaponObj_Treasure;     ///< flying icon of a weapon card; one child per kind
    ComponentRef<SkeletonAnimation> tamselSG;
    ComponentRef<Animator> tamselRecoverHpAni;
    GameObjectRef ShieldObj;
    ComponentRef<Slider> hp;
    std::vector<glm::vec3> posPoint; ///< world positions of WeaponObj, taken on creation
    float oldValue = 0;

    /// Flies the unlock icon to the next slot and then activates the battle's random weapon.
    void UnlockWeapon();
    /// Flies the card icon to the next slot and then activates the weapon the card gave.
    void TreasureWeapon();
    /// Activates WeaponObj[value].
    void ReturnWeapon(int value);

    void Awake() override;
    void Start() override;

private:
    std::string HeroAnimation(const char* suffix = "") const;
    /// The next flight's target slot, or null (logged) when every slot is taken.
    const glm::vec3* NextSlot(const char* flight);
    /// Counts the flight to its slot; the returned action hides the icon and activates the weapon.
    std::function<void()> Landing(GameObject& icon, int kind);
    /// Shows the health bar at value of the hero's full health.
    void ShowHealth(float value);
    void OnHp(float value);
    void OnShield(float value);
    Coroutine SSS(float seconds);
    void Defeat();
    static void ShowChild(GameObject& icon, int index);
};

} // namespace zc
