// Template registration of the hero, weapons, gates and HUD.
#include "game/battle/HeroSideComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/PlayerController.h"
#include "game/battle/gates/BulletMultiplier.h"
#include "game/battle/gates/BulletRecovery.h"
#include "game/battle/gates/BulletRecoveryBottom.h"
#include "game/battle/gates/BulletTreasure.h"
#include "game/battle/gates/BulletUnlockWeapon.h"
#include "game/battle/hud/BuffUIShow.h"
#include "game/battle/hud/BulletCountUI.h"
#include "game/battle/hud/HurtBar.h"
#include "game/battle/hud/SummaryChips.h"
#include "game/battle/hud/WaveCountTip.h"
#include "game/battle/weapon/BaseWeapon.h"
#include "game/battle/weapon/WeaponManager.h"

namespace zc {

// Gives the hero, weapon, gate and HUD components the names and keys that templates use for them.
// It keeps no state of its own: each Reflect chain binds strings to a type and its members. The
// hero's drop timer and interval have no keys, since PlayerController works them out itself during
// play.
void RegisterHeroSideComponents() {
    using WeaponType = FightModel::WeaponType;
    // These words are the values a template writes for an enum field such as weaponType, so each
    // must stay paired with its enumerator.
    RegisterEnumNames<WeaponType>({{"Weapon_1", WeaponType::Weapon_1},
                                   {"Weapon_2", WeaponType::Weapon_2},
                                   {"Weapon_3", WeaponType::Weapon_3},
                                   {"Weapon_4", WeaponType::Weapon_4}});
    // The reference may stay unset: Stream checks it before setting the animation speed, and the
    // drops come either way.
    Reflect<PlayerController>("PlayerController").Field("ani", &PlayerController::ani);
    Reflect<BaseWeapon>("BaseWeapon")
        .Field("creatBulletPoint", &BaseWeapon::creatBulletPoint)
        .Field("weaponType", &BaseWeapon::type); // "type" names the component itself
    Reflect<WeaponManager>("WeaponManager").Field("weapons", &WeaponManager::weapons);

    // The multiple and the caption have keys here, but no needed count does; BulletRecoveryBottom
    // registers both a count and its caption.
    Reflect<BulletMultiplier>("BulletMultiplier")
        .Field("multiple", &BulletMultiplier::multiple)
        .Field("NeedBulletCount_text", &BulletMultiplier::NeedBulletCount_text);
    Reflect<BulletRecovery>("BulletRecovery");
    Reflect<BulletRecoveryBottom>("BulletRecoveryBottom")
        .Field("NeedBulletCount", &BulletRecoveryBottom::NeedBulletCount)
        .Field("NeedBulletCount_text", &BulletRecoveryBottom::NeedBulletCount_text);
    Reflect<BulletTreasure>("BulletTreasure")
        .Field("NeedBulletCount_text", &BulletTreasure::NeedBulletCount_text);
    Reflect<BulletUnlockWeapon>("BulletUnlockWeapon");

    // WeaponObj starts with a capital and weaponObj_Unlock does not; the keys follow the members'
    // spelling letter for letter, so copy them as they stand.
    Reflect<BulletCountUI>("BulletCountUI")
        .Field("bulletCount", &BulletCountUI::bulletCount)
        .Field("WeaponObj", &BulletCountUI::WeaponObj)
        .Field("weaponObj_Unlock", &BulletCountUI::weaponObj_Unlock)
        .Field("weaponObj_Treasure", &BulletCountUI::weaponObj_Treasure)
        .Field("tamselSG", &BulletCountUI::tamselSG)
        .Field("tamselRecoverHpAni", &BulletCountUI::tamselRecoverHpAni)
        .Field("ShieldObj", &BulletCountUI::ShieldObj)
        .Field("hp", &BulletCountUI::hp);
    Reflect<BuffUIShow>("BuffUIShow");
    Reflect<HurtBar>("HurtBar").Field("lag", &HurtBar::lag).Field("caption", &HurtBar::caption);
    // SplineBlockController has a spacing key too; the two stay apart because each chain binds a
    // member of its own type.
    Reflect<SummaryChips>("SummaryChips")
        .Field("chips", &SummaryChips::chips)
        .Field("spacing", &SummaryChips::spacing)
        .Field("padding", &SummaryChips::padding);
    // DoAniOBj is reached through BaseUI but registered under WaveCountTip, so a template writes
    // it beside WaveText.
    Reflect<WaveCountTip>("WaveCountTip")
        .Field("targetImage", &WaveCountTip::targetImage)
        .Field("WaveText", &WaveCountTip::WaveText)
        .Field("DoAniOBj", &BaseUI::DoAniOBj);
}

} // namespace zc
