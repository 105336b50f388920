// Reusable scene objects: projectiles, explosions and water drops (one pool told
// apart by name and component kind), blood effects and floating damage texts,
// plus the notice that a rewarded advertisement failed to load. Objects are
// never destroyed: a user frees one by deactivating it.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Architecture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tween.h"

namespace zc {

/// Objects of one pooled name (or text kind) in creation order, each with a free flag.
/// A request scans from the lowest possibly free place; marking allocates nothing.
class PoolFreeList {
public:
    /// Appends a new object (in use) and returns its place in creation order.
    size_t Add(GameObjectRef object);
    void MarkFree(size_t index);
    void MarkBusy(size_t index);
    /// The first inactive object that passes `fits`, in creation order; marked busy.
    template <class Fits> GameObject* TakeFirst(Fits&& fits);
    /// The first object ever added that still exists, active or not.
    GameObject* Oldest() const;
    size_t FreeCount() const { return freeCount_; }
    /// Objects ever added.
    size_t Size() const { return objects_.size(); }

private:
    std::vector<GameObjectRef> objects_;
    std::vector<bool> free_; // by place in creation order
    size_t freeCount_ = 0;
    size_t firstFree_ = 0; // no place below this is free
};

/// Put on every pooled object: tells its free list when the object is freed or taken.
class PoolMember : public Component {
public:
    std::weak_ptr<PoolFreeList> list;
    size_t index = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class ObjectPool : public ISystem {
public:
    /// Every floating text ever created with its kind, in creation order.
    std::vector<std::pair<GameObjectRef, std::string>> Tmp_TextPool;
    /// Every projectile, explosion and water drop ever created, in creation order.
    std::vector<GameObjectRef> BulletPool;
    std::vector<GameObjectRef> BloodPool;
    GameObjectRef father; ///< the object tagged "InstantiateObj"
    GameObjectRef adFail; ///< the advertisement-failure notice, once shown
    TweenHandle adfild;   ///< the notice's running rise

    /// Above this many texts of all kinds, the oldest text of the asked kind is reused while showing.
    static constexpr size_t TextCeiling = 1000;
    /// The floating-text kinds a hit shows.
    static constexpr const char* TextKinds[] = {"Hp_notCritical", "Hp_isCritical"};
    /// Texts of each kind made before a battle: a text shows for 0.6 s, and the busiest battles
    /// keep up to 13 of a kind showing at once, so hits rarely build one mid-battle.
    static constexpr size_t TextsWarmedPerKind = 16;
    /// Projectiles, explosions and drops made before a battle, by pool name: a little over the most
    /// the busiest battles (every weapon, the fastest fire, the widest stream) keep in play at once.
    static constexpr std::pair<const char*, size_t> BulletsWarmed[] = {
        {"Bullet", 48}, {"AdvancedBullet", 96}, {"RocketShell", 10},
        {"Boom", 4},    {"Laser", 2},           {"Water", 24}};
    /// Blood effects made before a battle (the busiest keep 7 playing at once).
    static constexpr size_t BloodWarmed = 8;

    /// An active object named `name` carrying a K, at pos with rotation angle: the first free one,
    /// else a new instance of "Prefab/WeaponBullet/<name>". Null only when that template is broken.
    template <class K> GameObject* GetBullet(const std::string& name, glm::vec3 pos, glm::quat angle) {
        return GetBulletWith(name, pos, angle,
                             [](const GameObject& o) { return o.GetComponent<K>() != nullptr; });
    }
    /// An active blood effect at pos.
    GameObject* GetBloodObjPool(glm::vec3 pos);
    /// Shows `text` as a floating text of kind textName ("Hp_isCritical", "Hp_notCritical") rising from pos.
    GameObject* GetTmpText(glm::vec3 pos, const std::string& text, const std::string& textName);
    /// Before a battle: makes hidden floating texts until each kind has `TextsWarmedPerKind`, and
    /// projectiles and blood effects, built but not woken, until each pool holds what `BulletsWarmed`
    /// and `BloodWarmed` ask (a second battle finds them made). A projectile made ahead wakes when
    /// first handed out and plays as one made then would: the same calls in the same order.
    void WarmUp();
    /// Shows the "Ad failed to load" notice, restarting its rise when it is already showing.
    void GetADText();
    /// Frees every floating text and every projectile (blood effects are left alone).
    void HideAllCreate();

protected:
    void OnInit() override;

private:
    using KindCheck = bool (*)(const GameObject&);
    GameObject* GetBulletWith(const std::string& name, glm::vec3 pos, glm::quat angle, KindCheck fits);
    /// The group object named `name` below `father`, created on first need.
    Transform* Group(const std::string& name);
    /// Enrols a new object in a free list (and gives it its PoolMember).
    static void Enrol(GameObject& object, const std::shared_ptr<PoolFreeList>& list);
    static std::shared_ptr<PoolFreeList>&
    ListFor(std::unordered_map<std::string, std::shared_ptr<PoolFreeList>>& lists, const std::string& key);
    void ShowText(GameObject& text, glm::vec3 pos, const std::string& label);
    /// A new floating text of the kind, enrolled in its list (active, as `Instantiate` leaves it).
    GameObject* MakeText(const std::string& kind, const std::shared_ptr<PoolFreeList>& list);
    void WarmUpTexts();
    /// Builds inactive, unwoken objects of the template (renamed `name` unless empty) into the list
    /// until it holds `count`, each also listed in `all`.
    void MakeAhead(const std::string& path, std::string_view name, Transform* group,
                   const std::shared_ptr<PoolFreeList>& list, size_t count, std::vector<GameObjectRef>& all);

    std::unordered_map<std::string, std::shared_ptr<PoolFreeList>> bulletLists_; // by name
    std::unordered_map<std::string, std::shared_ptr<PoolFreeList>> textLists_;   // by kind
    std::shared_ptr<PoolFreeList> bloodList_ = std::make_shared<PoolFreeList>();
};

template <class Fits> GameObject* PoolFreeList::TakeFirst(Fits&& fits) {
    while (firstFree_ < free_.size() && !free_[firstFree_])
        ++firstFree_;
    for (size_t i = firstFree_; i < free_.size() && freeCount_ > 0; ++i) {
        if (!free_[i]) continue;
        GameObject* object = objects_[i].Get();
        if (!object || object->ActiveSelf()) {
            MarkBusy(i); // gone, or switched on by someone else
            continue;
        }
        if (fits(*object)) {
            MarkBusy(i);
            return object;
        }
    }
    return nullptr;
}

} // namespace zc
