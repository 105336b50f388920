// Battle HUD.
#include "game/battle/hud/BulletCountUI.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/feedback/Feedback.h"
#include "game/frame/UISystem.h"
#include "game/model/GameModel.h"
#include "game/model/InitFightModel.h"
#include "game/system/PlayerSystem.h"
#include "game/ui/outcome/BattleEnd.h"

namespace zc {

namespace {

// Ties the HUD to the battle's observable values. Awake sends InitFightModel before it reads or
// listens to them, then Start fills the bar and adds the ammunition and health listeners. A won
// weapon passes through NextSlot for its target, Landing for the count, and ReturnWeapon once its
// tween ends. Animation names are built from the hero's index plus one, so hero 0 struck plays
// "player1hit".
std::string HeroAnimationOf(int hero, const char* suffix) {
    return "player" + std::to_string(hero + 1) + suffix;
}

} // namespace

std::string BulletCountUI::HeroAnimation(const char* suffix) const {
    return HeroAnimationOf(GetModel<GameModel>().HeroIndex.Value(), suffix);
}

void BulletCountUI::Awake() {
    SendCommand<InitFightModel>();
    if (SkeletonAnimation* rig = tamselSG.Get()) rig->State().SetAnimation(0, HeroAnimation(), true);
    ListenWithInitValue(GetModel<FightModel>().PAGEUP, [this](float value) { OnShield(value); });
    posPoint.clear();
    // A missing weapon still gets an entry, which keeps posPoint as long as WeaponObj.
    for (const GameObjectRef& weapon : WeaponObj)
        posPoint.push_back(weapon.Get() ? weapon.Get()->GetTransform().Position() : glm::vec3(0));
}

void BulletCountUI::Start() {
    FightModel& fight = GetModel<FightModel>();
    int random = Random::Range(1, 4);
    // The kind serves as a number in three places: the icon's child index here, and later the
    // value passed to Landing and the index into WeaponObj.
    fight.RandomWeapon = FightModel::WeaponType(random);
    if (GameObject* icon = weaponObj_Unlock.Get()) ShowChild(*icon, random);
    ShowHealth(fight.Hp.Value());
    // The starting health must be stored before OnHp can compare against it.
    if (Slider* slider = hp.Get()) oldValue = slider->Value();
    ListenWithInitValue(fight.BulletCount, [this](int count) {
        if (Text* label = bulletCount.Get()) label->text = std::to_string(count);
    });
    // Listens without the initial call: an unchanged value is not below oldValue, so OnHp would
    // take it for a heal and play that animation as the battle opens.
    Listen(fight.Hp, [this](float value) { OnHp(value); });
}

void BulletCountUI::ShowChild(GameObject& icon, int index) {
    Transform& transform = icon.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        transform.GetChild(i)->GetGameObject().SetActive(i == index);
}

void BulletCountUI::ShowHealth(float value) {
    Slider* slider = hp.Get();
    if (!slider) return;
    slider->GetGameObject().SetActive(true);
    // Full health is read anew on each call, so the bar follows a maximum that changes during the
    // battle.
    slider->maxValue = GetSystem<PlayerSystem>().Hp();
    slider->SetValue(value);
}

void BulletCountUI::OnHp(float value) {
    FightModel& fight = GetModel<FightModel>();
    ShowHealth(value);
    // While the shield is up neither reaction plays, but the bar, oldValue and the check for death
    // below still run.
    if (fight.PAGEUP.Value() <= 0) {
        if (value < oldValue) {
            feedback::HeroHurt();
            if (SkeletonAnimation* rig = tamselSG.Get()) {
                auto hit = rig->State().SetAnimation(0, HeroAnimation("hit"), false);
                // The index is copied for the callback, so the loop that follows belongs to the
                // hero who was hit. The callback holds the rig by reference handle and does
                // nothing if it is gone.
                const int hero = GetModel<GameModel>().HeroIndex.Value();
                if (hit)
                    hit->SetOnComplete([rigRef = ComponentRef<SkeletonAnimation>(rig), hero](TrackEntry&) {
                        if (SkeletonAnimation* r = rigRef.Get())
                            r->State().SetAnimation(0, HeroAnimationOf(hero, ""), true);
                    });
            }
        } else if (Animator* heal = tamselRecoverHpAni.Get()) {
            heal->SetTrigger("play");
        }
    }
    oldValue = value;
    if (value > 0) return;
    if (fight.ReviveCount.Value() > 0)
        GetSystem<UISystem>().PushMe("Resurgence", 0);
    else
        Defeat();
}

void BulletCountUI::Defeat() {
    EndBattleInDefeat();
}

void BulletCountUI::OnShield(float value) {
    GameObject* shield = ShieldObj.Get();
    if (value > 0) {
        if (shield) shield->SetActive(true);
        // The shield's value is its length in seconds: 3 shows it, waits 3 seconds in SSS, and the
        // 0 written there comes back through this listener to hide it.
        StartCoroutine(SSS(value));
    } else if (shield) {
        shield->SetActive(false);
    }
}

Coroutine BulletCountUI::SSS(float seconds) {
    if (SkeletonAnimation* rig = tamselSG.Get()) rig->State().SetAnimation(0, HeroAnimation(), true);
    co_await Wait::Seconds(seconds);
    GetModel<FightModel>().PAGEUP = 0;
}

const glm::vec3* BulletCountUI::NextSlot(const char* flight) {
    // Slots fill in order of winning, not by kind: with a count of 0 the first weapon flies to
    // posPoint[0], whichever it is.
    int slot = GetModel<FightModel>().unlockWeaponCount.Value();
    if (slot >= 0 && slot < int(posPoint.size())) return &posPoint[slot];
    Log::Info("BulletCountUI: %s to weapon slot %d ignored: the hero has %zu slots", flight, slot,
              posPoint.size());
    return nullptr;
}

std::function<void()> BulletCountUI::Landing(GameObject& icon, int kind) {
    // Raising the count changes what NextSlot returns, so callers must fetch their slot before
    // calling this.
    Observable<int>& count = GetModel<FightModel>().unlockWeaponCount;
    count = count.Value() + 1; // at once: the next flight heads for the next slot
    return [this, iconRef = icon.Ref(), kind] {
        if (GameObject* i = iconRef.Get()) i->SetActive(false);
        ReturnWeapon(kind);
    };
}

void BulletCountUI::UnlockWeapon() {
    GameObject* icon = weaponObj_Unlock.Get();
    const glm::vec3* slot = NextSlot("unlock flight");
    if (!icon || !slot) return;
    Transform& transform = icon->GetTransform();
    TweenMove(transform, *slot, 2).SetEase(Ease::OutBack);
    // Move and scale both last 2 seconds; only one of them carries the landing, so the weapon is
    // counted once.
    TweenScale(transform, glm::vec3(1), 2)
        .OnComplete(Landing(*icon, int(GetModel<FightModel>().RandomWeapon.Value())));
}

void BulletCountUI::TreasureWeapon() {
    GameObject* icon = weaponObj_Treasure.Get();
    const glm::vec3* slot = NextSlot("treasure flight");
    if (!icon || !slot) return;
    // The kind is taken now: a second card applied at once must not replace the first one's weapon.
    int kind = int(GetModel<FightModel>().TreasureWeapon.Value());
    icon->SetActive(true);
    ShowChild(*icon, kind);
    TweenMove(icon->GetTransform(), *slot, 1).SetEase(Ease::Linear).OnComplete(Landing(*icon, kind));
}

void BulletCountUI::ReturnWeapon(int value) {
    if (value < 0 || value >= int(WeaponObj.size())) return;
    if (GameObject* weapon = WeaponObj[value].Get()) weapon->SetActive(true);
}

} // namespace zc
