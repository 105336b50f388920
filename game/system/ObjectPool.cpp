// The pool's requests, with per-name free lists in creation order.
#include "game/system/ObjectPool.h"

#include <algorithm>

#include "engine/render/TextRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace zc {

// An object's place is fixed for good: both vectors grow together and nothing is erased, so a
// PoolMember can keep the returned index. The object counts as in use until MarkFree is called for
// that place.
size_t PoolFreeList::Add(GameObjectRef object) {
    objects_.push_back(object);
    free_.push_back(false);
    return objects_.size() - 1;
}

void PoolFreeList::MarkFree(size_t index) {
    // Repeated calls must not count a place twice, because WarmUpTexts loops on freeCount_ and
    // TakeFirst stops scanning when it reaches 0.
    if (free_[index]) return;
    free_[index] = true;
    ++freeCount_;
    // Keeps the rule that no free place lies below firstFree_: with firstFree_ at 5, freeing place
    // 2 moves it back to 2. MarkBusy leaves it alone, since TakeFirst steps over busy places
    // itself.
    firstFree_ = std::min(firstFree_, index);
}

void PoolFreeList::MarkBusy(size_t index) {
    if (!free_[index]) return;
    free_[index] = false;
    --freeCount_;
}

GameObject* PoolFreeList::Oldest() const {
    for (const GameObjectRef& ref : objects_) {
        if (GameObject* object = ref.Get()) return object;
    }
    return nullptr;
}

void PoolMember::OnEnable() {
    // Catches objects switched on directly. After TakeFirst the place is already busy and this
    // changes nothing, and a member whose list is not set yet is skipped.
    if (auto shared = list.lock()) shared->MarkBusy(index);
}

void PoolMember::OnDisable() {
    // This is how a user's plain SetActive(false) returns an object to its pool.
    if (auto shared = list.lock()) shared->MarkFree(index);
}

void ObjectPool::OnInit() {
    Tmp_TextPool.clear();
    BulletPool.clear();
    BloodPool.clear();
    Scene* scene = Scene::Current();
    father = scene ? scene->FindWithTag("InstantiateObj") : nullptr;
}

Transform* ObjectPool::Group(const std::string& name) {
    GameObject* root = father.Get();
    // Without a father the callers pass a null parent on to the instantiation.
    if (!root) return nullptr;
    if (Transform* found = root->GetTransform().Find(name)) return found;
    return &root->GetScene().CreateGameObject(name, &root->GetTransform()).GetTransform();
}

std::shared_ptr<PoolFreeList>&
ObjectPool::ListFor(std::unordered_map<std::string, std::shared_ptr<PoolFreeList>>& lists,
                    const std::string& key) {
    std::shared_ptr<PoolFreeList>& list = lists[key];
    // The first request for a key creates its list. The returned reference stays valid when the
    // map grows, so callers may hold it while they instantiate.
    if (!list) list = std::make_shared<PoolFreeList>();
    return list;
}

void ObjectPool::Enrol(GameObject& object, const std::shared_ptr<PoolFreeList>& list) {
    auto& member = object.AddComponent<PoolMember>();
    member.index = list->Add(object.Ref());
    member.list = list;
    // Add records every object as busy, so one built inactive must be marked free here; it is not
    // being deactivated now, so OnDisable would not do it.
    if (!object.ActiveSelf()) list->MarkFree(member.index);
}

GameObject* ObjectPool::GetBulletWith(const std::string& name, glm::vec3 pos, glm::quat angle,
                                      KindCheck fits) {
    const std::shared_ptr<PoolFreeList>& list = ListFor(bulletLists_, name);
    // A free object of the right name that lacks the asked component is passed over and stays free
    // for another request.
    if (GameObject* reused = list->TakeFirst(fits)) {
        reused->GetTransform().SetPosition(pos);
        reused->GetTransform().SetRotation(angle);
        reused->SetActive(true); // enable reactions run now, at the new place
        return reused;
    }
    Transform* group = Group(name);
    GameObject* created = Instantiate("Prefab/WeaponBullet/" + name, pos, angle, group);
    if (!created) return nullptr;
    created->SetName(name);
    Enrol(*created, list);
    BulletPool.push_back(created->Ref());
    return created;
}

GameObject* ObjectPool::GetBloodObjPool(glm::vec3 pos) {
    if (GameObject* reused = bloodList_->TakeFirst([](const GameObject&) { return true; })) {
        // Only the position is renewed on reuse; the rotation was set to identity when the effect
        // was created.
        reused->GetTransform().SetPosition(pos);
        reused->SetActive(true);
        return reused;
    }
    GameObject* created = Instantiate("Prefab/Blood", pos, glm::quat(1, 0, 0, 0), Group("Blood"));
    if (!created) return nullptr;
    Enrol(*created, bloodList_);
    BloodPool.push_back(created->Ref());
    return created;
}

void ObjectPool::ShowText(GameObject& text, glm::vec3 pos, const std::string& label) {
    Transform& t = text.GetTransform();
    t.SetPosition(pos + glm::vec3(0, 0, -1));
    if (auto* renderer = text.GetComponentInChildren<TextRenderer>(true)) renderer->SetText(label);
    // The goal is measured from the position just set: for pos (2, 3, 0) the text starts at (2, 3,
    // -1) and reaches (2, 3.3, -1) after 0.6 s. Hiding it at the end also frees it through
    // PoolMember.
    TweenMove(t, t.Position() + glm::vec3(0, 0.3f, 0), 0.6f)
        .SetEase(Ease::OutQuint)
        .OnComplete([ref = text.Ref()] {
            if (GameObject* shown = ref.Get()) shown->SetActive(false);
        });
}

GameObject* ObjectPool::GetTmpText(glm::vec3 pos, const std::string& text, const std::string& textName) {
    const std::shared_ptr<PoolFreeList>& list = ListFor(textLists_, textName);
    if (GameObject* reused = list->TakeFirst([](const GameObject&) { return true; })) {
        // Place and label are set before activation, so enable reactions do not meet the previous
        // text.
        ShowText(*reused, pos, text);
        reused->SetActive(true);
        return reused;
    }
    // Reached only when this kind has no free text. The size covers all kinds, so at exactly 1000
    // one more is still made. A kind with no existing object falls through to creation even above
    // the ceiling.
    if (Tmp_TextPool.size() > TextCeiling) {
        if (GameObject* oldest = list->Oldest()) {
            // Still showing: its running rise is left alone, and the first rise to end hides it.
            oldest->SetActive(false);
            ShowText(*oldest, pos, text);
            // The deactivation above marked the place free; enabling marks it busy again, so the
            // next request does not take it as a free one.
            oldest->SetActive(true);
            return oldest;
        }
    }
    GameObject* created = MakeText(textName, list);
    if (created) ShowText(*created, pos, text);
    return created;
}

GameObject* ObjectPool::MakeText(const std::string& kind, const std::shared_ptr<PoolFreeList>& list) {
    GameObject* created = Instantiate("Prefab/" + kind, Group("TmpText"));
    if (!created) return nullptr;
    Enrol(*created, list);
    Tmp_TextPool.emplace_back(created->Ref(), kind);
    return created;
}

void ObjectPool::WarmUpTexts() {
    for (const char* name : TextKinds) {
        std::string kind = name;
        const std::shared_ptr<PoolFreeList>& list = ListFor(textLists_, kind);
        // Counts free texts only, so those still showing are not included: with 3 free, 13 more
        // are made.
        while (list->FreeCount() < TextsWarmedPerKind) {
            GameObject* made = MakeText(kind, list);
            if (!made) break; // a broken template: hits report it when they ask
            // Deactivating drives the loop: OnDisable marks the text free and raises FreeCount.
            // Left active, the texts would never satisfy the condition.
            made->SetActive(false);
        }
    }
}

void ObjectPool::MakeAhead(const std::string& path, std::string_view name, Transform* group,
                           const std::shared_ptr<PoolFreeList>& list, size_t count,
                           std::vector<GameObjectRef>& all) {
    // Size counts objects in use too, unlike the free count used for texts, so a pool already
    // holding the asked number gets nothing. Enrol adds one per round, which ends the loop.
    while (list->Size() < count) {
        GameObject* made = InstantiateAhead(path, group);
        if (!made) return; // a broken template: the battle's requests report it
        if (!name.empty()) made->SetName(name);
        Enrol(*made, list);
        all.push_back(made->Ref());
    }
}

void ObjectPool::WarmUp() {
    WarmUpTexts();
    for (auto [name, count] : BulletsWarmed) {
        const std::string kind = name;
        // Path, name, group and list match those GetBulletWith uses, so its requests find these
        // objects.
        MakeAhead("Prefab/WeaponBullet/" + kind, kind, Group(kind), ListFor(bulletLists_, kind), count,
                  BulletPool);
    }
    MakeAhead("Prefab/Blood", {}, Group("Blood"), bloodList_, BloodWarmed, BloodPool);
}

void ObjectPool::GetADText() {
    if (!adFail) {
        GameObject* canvas = Scene::Current() ? Scene::Current()->FindWithTag("UpCanvas_1") : nullptr;
        adFail = Instantiate("Prefab/UI/Ad failed to load", canvas ? &canvas->GetTransform() : nullptr);
    }
    GameObject* notice = adFail.Get();
    if (!notice) return;
    if (notice->ActiveSelf()) {
        // Kill stops the old rise from hiding the restarted notice: asked again 0.7 s into the 1 s
        // rise, it would otherwise vanish 0.3 s later.
        notice->SetActive(false);
        adfild.Kill();
    }
    notice->SetActive(true);
    auto* rect = notice->GetComponent<RectTransform>();
    if (!rect) return;
    rect->SetAnchoredPosition({0, 0});
    adfild = TweenAnchorPosY(*rect, 200, 1).OnComplete([ref = notice->Ref()] {
        if (GameObject* shown = ref.Get()) shown->SetActive(false);
    });
}

void ObjectPool::HideAllCreate() {
    // Deactivation is enough to free each object, as its PoolMember reports it; the entries stay
    // listed for reuse.
    for (auto& [text, kind] : Tmp_TextPool) {
        if (GameObject* object = text.Get()) object->SetActive(false);
    }
    for (const GameObjectRef& ref : BulletPool) {
        if (GameObject* object = ref.Get()) object->SetActive(false);
    }
}

} // namespace zc
