// The pool: reuse by name and kind in creation order, floating texts and their ceiling,
// HideAllCreate, and the advertisement-failure notice.
#include "game/system/ObjectPool.h"

#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/bullet/BaseBullet.h"
#include "game/battle/bullet/Water.h"
#include "tests/game/battle/BattleFixture.h"

namespace zc::test {
namespace {

// Exercises the pool through its request calls and the lists it keeps for bullets, texts and
// blood. An inactive object counts as free: tests release one by deactivating it, or let a text
// finish its rise, then check which object the next request returns. Pointer equality proves
// reuse, and list sizes prove that nothing extra was made.
class ObjectPoolTest : public BattleFixture {
protected:
    GameObject* Get(const char* name) {
        return Pool().GetBullet<BaseBullet>(name, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    }
    // Asks at z = 0; the pool itself places the text at z = -1.
    GameObject* Text(const char* kind, const char* label = "7") {
        return Pool().GetTmpText({1, 2, 0}, label, kind);
    }
};

TEST_F(ObjectPoolTest, FirstRequestCreatesGroupAndLaterOnesReuseByNameAndKind) {
    GameObject* bullet = Get("Bullet");
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->Name(), "Bullet");
    EXPECT_EQ(bullet->GetTransform().Parent()->GetGameObject().Name(), "Bullet");
    // The nesting is object, then a group with the same name, then the pool's father.
    EXPECT_EQ(bullet->GetTransform().Parent()->Parent(), &Pool().father->GetTransform());

    GameObject* advanced = Get("AdvancedBullet");
    advanced->SetActive(false);
    EXPECT_NE(Get("Bullet"), advanced); // both carry a BaseBullet, but the name differs
    bullet->SetActive(false);
    // Position and rotation differ from the first request, so this shows that a reused object is
    // placed anew and not left where it was freed.
    GameObject* again = Pool().GetBullet<BaseBullet>("Bullet", {3, 4, 0}, EulerToQuat({0, 0, 30}));
    EXPECT_EQ(again, bullet);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->GetTransform().Position(), glm::vec3(3, 4, 0));
    EXPECT_EQ(Pool().GetBullet<Water>("Bullet", {0, 0, 0}, glm::quat(1, 0, 0, 0))->Name(), "Bullet");
    // Still free after the "Bullet" requests, none of which may take it.
    EXPECT_EQ(Get("AdvancedBullet"), advanced);
}

// Freed in the order 3, 1, 4 but handed back as 1, 3, 4: the place in the list decides, not the
// time of freeing.
TEST_F(ObjectPoolTest, FreeObjectsComeBackInCreationOrder) {
    std::vector<GameObject*> made;
    for (int i = 0; i < 5; ++i)
        made.push_back(Get("Bullet"));
    made[3]->SetActive(false);
    made[1]->SetActive(false);
    made[4]->SetActive(false);
    EXPECT_EQ(Get("Bullet"), made[1]);
    EXPECT_EQ(Get("Bullet"), made[3]);
    EXPECT_EQ(Get("Bullet"), made[4]);
    // All five are busy again and made[0] was never freed, so the pool has to make a new one.
    EXPECT_NE(Get("Bullet"), made[0]); // a sixth
    EXPECT_EQ(Pool().BulletPool.size(), 6u);
    made[0]->SetActive(false); // freed below every place handed out since
    EXPECT_EQ(Get("Bullet"), made[0]);
}

TEST_F(ObjectPoolTest, FloatingTextRisesThenFreesItself) {
    GameObject* a = Text("Hp_notCritical", "12");
    GameObject* b = Text("Hp_notCritical", "13");
    EXPECT_NE(a, b); // two in the same frame
    EXPECT_EQ(a->GetTransform().Position(), glm::vec3(1, 2, -1));
    EXPECT_EQ(a->GetComponentInChildren<TextRenderer>()->style.text, "12");
    // Long enough for the rise to end: the text has climbed 0.3 from y = 2 and switched itself
    // off.
    Frames(31);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_NEAR(a->GetTransform().Position().y, 2.3f, 1e-4f);
    // Both texts are free by now; the earlier one is taken and the list stays at two.
    EXPECT_EQ(Text("Hp_notCritical"), a);
    EXPECT_EQ(Pool().Tmp_TextPool.size(), 2u);
}

TEST_F(ObjectPoolTest, AboveTheCeilingTheOldestTextOfTheKindIsReused) {
    GameObject* oldest = Text("Hp_notCritical");
    // Runs up to and including the ceiling, so with the first text there is one more than it. For
    // a ceiling of 3 that makes 4 texts, and the fifth request is the first to reuse a busy one.
    for (size_t i = 1; i <= ObjectPool::TextCeiling; ++i)
        Text("Hp_notCritical");
    ASSERT_EQ(Pool().Tmp_TextPool.size(), ObjectPool::TextCeiling + 1);
    EXPECT_EQ(Text("Hp_notCritical", "99"), oldest);
    EXPECT_TRUE(oldest->ActiveSelf());
    EXPECT_EQ(oldest->GetComponentInChildren<TextRenderer>()->style.text, "99");
    EXPECT_EQ(Pool().Tmp_TextPool.size(), ObjectPool::TextCeiling + 1);
    // No critical text exists to take over, so one is made even above the ceiling.
    GameObject* critical = Text("Hp_isCritical");
    EXPECT_EQ(Pool().Tmp_TextPool.size(), ObjectPool::TextCeiling + 2); // a kind not yet made is made
    EXPECT_EQ(Pool().Tmp_TextPool.back().second, "Hp_isCritical");
    EXPECT_EQ(Pool().Tmp_TextPool.back().first, GameObjectRef(critical));
}

TEST_F(ObjectPoolTest, WarmedTextsAreHiddenTakenFirstAndNotMadeTwice) {
    Pool().WarmUp();
    // Two kinds of text, each warmed to the same count.
    const size_t warmed = 2 * ObjectPool::TextsWarmedPerKind;
    ASSERT_EQ(Pool().Tmp_TextPool.size(), warmed);
    for (const auto& [text, kind] : Pool().Tmp_TextPool)
        EXPECT_FALSE(text.Get()->ActiveSelf()) << kind;
    GameObject* firstCritical = nullptr;
    // Finds the earliest critical text, the one a request must return first.
    for (const auto& [text, kind] : Pool().Tmp_TextPool) {
        if (kind == "Hp_isCritical" && !firstCritical) firstCritical = text.Get();
    }
    EXPECT_EQ(Text("Hp_isCritical", "7"), firstCritical);
    EXPECT_TRUE(firstCritical->ActiveSelf());
    // For texts, warming tops up the free ones of each kind, unlike bullets and blood, where those
    // in use count too.
    Pool().WarmUp(); // the shown one is busy: one more critical text is made, nothing else
    EXPECT_EQ(Pool().Tmp_TextPool.size(), warmed + 1);
    EXPECT_EQ(Pool().Tmp_TextPool.back().second, "Hp_isCritical");
}

TEST_F(ObjectPoolTest, WarmedProjectilesWaitUnwokenAndAreTakenFirstInCreationOrder) {
    Pool().WarmUp();
    // The expected size is the sum of the counts over all warmed names.
    size_t warmed = 0;
    for (auto [name, count] : ObjectPool::BulletsWarmed)
        warmed += count;
    ASSERT_EQ(Pool().BulletPool.size(), warmed);
    ASSERT_EQ(Pool().BloodPool.size(), ObjectPool::BloodWarmed);
    GameObject* firstDrop = nullptr;
    for (const GameObjectRef& ref : Pool().BulletPool) {
        GameObject& made = *ref.Get();
        EXPECT_FALSE(made.ActiveSelf()) << made.Name();
        if (made.Name() == "Water" && !firstDrop) firstDrop = &made;
    }
    ASSERT_NE(firstDrop, nullptr);
    Water& water = *firstDrop->GetComponent<Water>();
    // The component is off because its object is inactive; the request below places the object and
    // switches it on.
    EXPECT_FALSE(water.IsActiveAndEnabled());

    EXPECT_EQ(Pool().GetBullet<Water>("Water", {2, 3, 0}, glm::quat(1, 0, 0, 0)), firstDrop);
    EXPECT_TRUE(water.IsActiveAndEnabled());
    EXPECT_EQ(firstDrop->GetTransform().Position(), glm::vec3(2, 3, 0));
    // A frame is run after the drop is switched on, to show that it stays under its own group.
    Frames(1);
    EXPECT_EQ(firstDrop->GetTransform().Parent()->GetGameObject().Name(), "Water");
    GameObject* blood = Pool().GetBloodObjPool({0, 0, 0});
    EXPECT_EQ(GameObjectRef(blood), Pool().BloodPool.front());
    Pool().WarmUp(); // every pool already holds its count, taken ones included
    EXPECT_EQ(Pool().BulletPool.size(), warmed);
    EXPECT_EQ(Pool().BloodPool.size(), ObjectPool::BloodWarmed);
}

// Hiding is the same as freeing, so the next requests return the very same bullet and text; blood
// stays visible.
TEST_F(ObjectPoolTest, HideAllCreateFreesTextsAndProjectilesButNotBlood) {
    GameObject* bullet = Get("Bullet");
    GameObject* drop = Pool().GetBullet<Water>("Water", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    GameObject* text = Text("Hp_isCritical");
    GameObject* blood = Pool().GetBloodObjPool({0, 0, 0});
    Pool().HideAllCreate();
    EXPECT_FALSE(bullet->ActiveSelf());
    EXPECT_FALSE(drop->ActiveSelf());
    EXPECT_FALSE(text->ActiveSelf());
    EXPECT_TRUE(blood->ActiveSelf());
    EXPECT_EQ(Get("Bullet"), bullet);
    EXPECT_EQ(Text("Hp_isCritical"), text);
}

TEST_F(ObjectPoolTest, NoticeRisesAndRestartsWhenAskedAgain) {
    Pool().GetADText();
    GameObject* notice = Pool().adFail.Get();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetTransform().Parent(), &scene->FindWithTag("UpCanvas_1")->GetTransform());
    auto& rect = *notice->GetComponent<RectTransform>();
    Frames(25);
    EXPECT_GT(rect.AnchoredPosition().y, 100);
    // Asked again in mid-rise: the same object goes back to the origin, and the first rise must no
    // longer move or hide it.
    Pool().GetADText();
    EXPECT_EQ(Pool().adFail.Get(), notice);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 0));
    // This is 65 frames after the first request but only 40 after the second.
    Frames(40);
    EXPECT_TRUE(notice->ActiveSelf()); // the first rise would have ended by now
    // 51 frames after the restart the second rise is over: the notice is hidden at its full height
    // of 200.
    Frames(11);
    EXPECT_FALSE(notice->ActiveSelf());
    EXPECT_NEAR(rect.AnchoredPosition().y, 200, 1e-3f);
}

} // namespace
} // namespace zc::test
