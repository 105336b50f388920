// The chain on its path: waves, spawning, spacing, the end of the path, bosses and the win.
#include "game/battle/SplineBlockController.h"

#include "engine/anim/AnimatedSet.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SplinePath.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "game/battle/EnemyAttack.h"
#include "game/battle/bullet/BaseBullet.h"
#include "game/battle/bullet/Strike.h"
#include "game/frame/UISystem.h"
#include "tests/game/battle/BattleFixture.h"

namespace zc::test {
namespace {

// Checks the enemy chain that crawls along a spline, from the wave arithmetic to whole battles.
// The first two tests call static functions; the others load a level, step frames until a
// condition holds, and kill members through Body::TakeDamage. A death removes the member from
// blockOrder and raises destroyAll, and the end of a wave advances NowWave. CreateIsEnd tells
// whether the current wave has finished spawning, so tests wait on it before relying on the
// chain's length. Members are addressed by their place in blockOrder, which shifts with each
// death.
TEST(SplineBlockController, WaveCountFollowsLevelIndex) {
    struct Case {
        int level;
        int waves;
    };
    // Levels 0 to 3 share three waves, 4 and 5 have six, and 6 has nine. Levels 14 and 100 both
    // give 21, so the count stops growing there.
    for (Case c :
         {Case{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 6}, {5, 6}, {6, 9}, {13, 18}, {14, 21}, {100, 21}}) {
        EXPECT_EQ(SplineBlockController::WaveCount(c.level), c.waves) << "level " << c.level;
    }
}

TEST(SplineBlockController, TotalCountsEveryMemberAndOneBossPerThirdWave) {
    struct Case {
        int waves;
        int count;
        int total;
    };
    // Wave w, counted from 0, has 10 + w * count members. Three waves with count 2 give 10 + 12 +
    // 14 = 36, and one boss makes 37; six waves with count 1 give 60 + 15 + 2 = 77.
    for (Case c : {Case{3, 0, 31}, {3, 2, 37}, {6, 1, 10 * 6 + 15 + 2}, {21, 0, 21 * 10 + 7}}) {
        EXPECT_EQ(SplineBlockController::TotalEnemies(c.waves, c.count), c.total)
            << c.waves << " x " << c.count;
    }
}

class ChainTest : public BattleFixture {
protected:
    static SkeletonAnimation& SkeletonOf(GameObject& member) {
        return *member.GetComponentInChildren<SkeletonAnimation>(true);
    }
    float Length(SplineBlockController& c) { return c.spline->Length(); }
    float T(SplineBlockController& c, size_t k) { return c.blockDictionary.at(c.blockOrder[k]).t; }
    bool Spawned(SplineBlockController& c) { return c.CreateIsEnd; }
};

TEST_F(ChainTest, FirstWaveSpawnsHeadAndNineBodiesWithAttackValues) {
    auto& chain = StartLevel(0);
    ASSERT_TRUE(RunUntil([&] { return Spawned(chain); }));
    ASSERT_EQ(chain.blockOrder.size(), 10u);
    EXPECT_EQ(chain.blockOrder[0], chain.LM_Head);
    EXPECT_EQ(chain.blockOrder[1]->Name(), "Body1");
    EXPECT_EQ(chain.blockOrder[9]->Name(), "Body9");
    EXPECT_EQ(chain.blockDictionary.size(), 10u);
    EXPECT_EQ(chain.waveCount, 3);
    EXPECT_EQ(chain.all, SplineBlockController::TotalEnemies(3, Monsters().Count()));
    // The head counts as one of the ten attackers. Deaths lower EnemyAtk but leave EnemyAtkMax at
    // the full wave's value.
    EXPECT_FLOAT_EQ(Fight().EnemyAtkMax.Value(), Monsters().Damage() * 10);
    EXPECT_FLOAT_EQ(Fight().EnemyAtk.Value(), Monsters().Damage() * 10);
    EXPECT_FLOAT_EQ(chain.blockOrder[3]->GetComponent<Body>()->currentHealth, Monsters().Hp());

    // Both references are taken before the first kill, because that death shifts the later places:
    // the member at 5 would then be found at 4.
    GameObjectRef second = chain.blockOrder[2], fifth = chain.blockOrder[5];
    second->GetComponent<Body>()->TakeDamage(1e9f);
    fifth->GetComponent<Body>()->TakeDamage(1e9f);
    EXPECT_FLOAT_EQ(Fight().EnemyAtk.Value(), Monsters().Damage() * 8);
    EXPECT_FLOAT_EQ(Fight().EnemyAtkMax.Value(), Monsters().Damage() * 10);
    Frames(1);
    EXPECT_FALSE(second->ActiveSelf()); // kept out of play for a later wave
    EXPECT_FALSE(fifth->ActiveSelf());
}

TEST_F(ChainTest, BodiesKeepSpacingAndCloseGaps) {
    auto& chain = StartLevel(0);
    SilenceHero();
    ASSERT_TRUE(RunUntil([&] { return Spawned(chain); }));
    float gap = chain.spacing / Length(chain);
    for (size_t k = 1; k < chain.blockOrder.size(); ++k)
        EXPECT_GE(T(chain, k - 1) - T(chain, k), gap - 1e-5f) << k;

    GameObjectRef fourth = chain.blockOrder[4];
    fourth->GetComponent<Body>()->TakeDamage(1e9f);
    ASSERT_EQ(chain.blockOrder.size(), 9u);
    EXPECT_NEAR(T(chain, 3) - T(chain, 4), 2 * gap, 0.02f); // the hole, before anyone moved
    Frames(60);
    for (size_t k = 1; k < chain.blockOrder.size(); ++k)
        EXPECT_NEAR(T(chain, k - 1) - T(chain, k), gap, 1e-4f) << k;
}

TEST_F(ChainTest, HeadStopsAtTheEndAndStrikesThroughItsAnimation) {
    auto& chain = StartLevel(0, 40, 80);
    ASSERT_TRUE(RunUntil([&] { return Spawned(chain) && T(chain, 0) == 1.0f; }));
    Frames(100);
    float gap = chain.spacing / Length(chain);
    EXPECT_EQ(T(chain, 0), 1.0f);
    // The head is held at exactly 1 and the others queue up behind it, the k-th at k gaps from the
    // end.
    for (size_t k = 1; k < chain.blockOrder.size(); ++k)
        EXPECT_NEAR(T(chain, k), 1 - k * gap, 1e-4f) << k;

    float full = Fight().Hp.Value();
    // One strike is capped at half the player's full health: with 100 health, an attack of 80
    // takes 50 and an attack of 30 takes 30.
    float strike = std::min(Fight().EnemyAtk.Value(), Player().Hp() / 2);
    ASSERT_TRUE(RunUntil([&] { return Fight().Hp.Value() < full; }, 200));
    EXPECT_FLOAT_EQ(Fight().Hp.Value(), full - strike);
    ASSERT_TRUE(RunUntil([&] { return Fight().Hp.Value() < full - strike; }, 200)); // and again
}

TEST_F(ChainTest, HitsAfterDeathCountOnce) {
    auto& chain = StartLevel(0);
    ASSERT_TRUE(RunUntil([&] { return chain.blockOrder.size() >= 3; }));
    Body& body = *chain.blockOrder[1]->GetComponent<Body>();
    body.TakeDamage(1e9f);
    body.TakeDamage(1e9f);
    EXPECT_EQ(chain.destroyAll, 1);
    EXPECT_EQ(chain.blockOrder.size(), 2u);
}

TEST_F(ChainTest, LoneHeadDiesWhenSpawningEndsAfterItsLastBody) {
    auto& chain = StartLevel(0);
    // Every body dies the frame it appears, so the last one goes before spawning has ended.
    ASSERT_TRUE(RunUntil([&] {
        KillAllBodies();
        return Spawned(chain);
    }));
    EXPECT_EQ(chain.blockOrder.size(), 1u);
    GameObjectRef head = chain.LM_Head;
    ASSERT_TRUE(head.IsAlive());
    EXPECT_FALSE(head->GetComponent<EnemyAttack>()->Enabled());
    ASSERT_TRUE(
        RunUntil([&] { return Fight().NowWave.Value() == 2; }, 200)); // the death animation ran DestroyQC
    EXPECT_EQ(chain.destroyAll, 10);
    EXPECT_TRUE(chain.blockOrder.empty());
    ASSERT_TRUE(RunUntil([&] { return chain.blockOrder.size() == 1; }, 50)); // wave 2 has begun
    EXPECT_TRUE(chain.LM_Head->GetComponent<EnemyAttack>()->Enabled());
}

TEST_F(ChainTest, WavesGrowByCountAndTheThirdBringsABoss) {
    auto& chain = StartLevel(0);
    std::vector<int> spawned;
    for (int wave = 1; wave <= 3; ++wave) {
        // CreateIsEnd is still true from the wave before, so it has to be seen false first;
        // otherwise the next wait would pass at once and read the old blockCount.
        ASSERT_TRUE(RunUntil([&] { return !Spawned(chain); })) << wave; // the new run has begun
        ASSERT_TRUE(RunUntil([&] { return Spawned(chain); })) << wave;
        spawned.push_back(chain.blockCount);
        // The last wave is left alive so that its boss can be inspected below.
        if (wave == 3) break;
        ASSERT_TRUE(RunUntil([&] {
            KillAllBodies();
            return Fight().NowWave.Value() == wave + 1;
        })) << wave;
    }
    int count = Monsters().Count();
    EXPECT_EQ(spawned, (std::vector<int>{10, count + 10, 2 * count + 10}));
    // The boss is kept apart from blockOrder, so it does not count in blockCount; it adds to the
    // level's total only.
    ASSERT_TRUE(chain.boss.has_value());
    GameObject* boss = chain.boss->first.Get();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Name(), "Boss");
    EXPECT_FLOAT_EQ(boss->GetComponent<Body>()->currentHealth, Monsters().HpBoss());
}

TEST_F(ChainTest, ALaterWaveReusesDeadBodiesAsNewOnes) {
    auto& chain = StartLevel(0);
    SilenceHero();
    ASSERT_TRUE(RunUntil([&] { return Spawned(chain); }));
    std::vector<GameObjectRef> first(chain.blockOrder.begin() + 1, chain.blockOrder.end());
    uint64_t order = first.back()->GetComponent<Body>()->SpawnOrder(); // the second wave comes after
    // One dies mid-squash; a bullet homes on another.
    Body& squashed = *first[0]->GetComponent<Body>();
    squashed.TakeDamage(1);
    Frames(3);
    ASSERT_NE(first[0]->GetTransform().LocalScale(), glm::vec3(1));
    GameObject* shot = Pool().GetBullet<BaseBullet>("Bullet", {0, -30, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(shot, nullptr);
    auto* bullet = shot->GetComponent<BaseBullet>();
    bullet->Init(first[1].Get());
    KillAllBodies();
    EXPECT_EQ(bullet->target, first[1]); // a dead segment is gone only from the next frame
    Frames(1);
    EXPECT_FALSE(bullet->target);

    ASSERT_TRUE(RunUntil([&] {
        KillAllBodies();
        return Fight().NowWave.Value() == 2;
    }));
    ASSERT_TRUE(RunUntil([&] { return !Spawned(chain); }));
    ASSERT_TRUE(RunUntil([&] { return Spawned(chain); }));
    ASSERT_EQ(chain.blockOrder.size(), size_t(chain.blockCount));
    EXPECT_EQ(chain.blockOrder[1], first[0]); // the first retired comes back first
    PhysicsWorld* world = SyncedPhysicsWorld();
    ASSERT_NE(world, nullptr);
    for (size_t k = 1; k < chain.blockOrder.size(); ++k) {
        GameObject& member = *chain.blockOrder[k].Get();
        Body& body = *member.GetComponent<Body>();
        bool reused = std::find(first.begin(), first.end(), chain.blockOrder[k]) != first.end();
        EXPECT_EQ(reused, k <= first.size()) << k;
        EXPECT_TRUE(member.ActiveSelf()) << k;
        EXPECT_EQ(member.Name(), "Body" + std::to_string(k));
        EXPECT_FALSE(body.IsDead()) << k;
        EXPECT_FLOAT_EQ(body.currentHealth, Monsters().Hp()) << k;
        EXPECT_FALSE(body.tween.IsActive()) << k;
        EXPECT_EQ(member.GetTransform().LocalScale(), glm::vec3(1)) << k;
        EXPECT_EQ(member.GetComponentInChildren<SpriteRenderer>(true)->sortingOrder,
                  chain.blockCount - int(k));
        EXPECT_GT(body.SpawnOrder(), order) << k; // weapons see the wave in spawn order
        order = body.SpawnOrder();
        glm::vec3 p = member.GetTransform().Position();
        auto found = world->OverlapCircleAll({p.x, p.y}, 0.01f);
        EXPECT_NE(std::find(found.begin(), found.end(), member.GetComponent<Collider2D>()), found.end()) << k;
    }
    // A reused segment dies through its new destroy action.
    int before = chain.destroyAll;
    chain.blockOrder[2]->GetComponent<Body>()->TakeDamage(1e9f);
    EXPECT_EQ(chain.destroyAll, before + 1);
    EXPECT_EQ(chain.blockOrder.size(), size_t(chain.blockCount - 1));
}

TEST_F(ChainTest, ALaterWaveTakesTheDeadHeadBackAsANewOne) {
    auto& chain = StartLevel(0, 40, 80);
    SilenceHero();
    ASSERT_TRUE(RunUntil([&] { return Spawned(chain) && T(chain, 0) == 1.0f; }));
    GameObjectRef head = chain.LM_Head;
    auto& animator = *head->GetComponent<Animator>();
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "atk"; }, 200));
    animator.SetTrigger("pp"); // left set, with the attack animation half played
    // The wave dies mid-attack; its head's strikes end with its attack.
    KillAllBodies();
    float full = Fight().Hp.Value();
    BroadcastAnimationEvent(*head.Get(), "strike");
    EXPECT_EQ(Fight().Hp.Value(), full);
    GameObject* kept = head.Get();
    ASSERT_TRUE(RunUntil([&] { return Fight().NowWave.Value() == 2; }, 300));
    EXPECT_FALSE(kept->ActiveSelf());
    // A rig made meanwhile (a weapon picked up, an effect's pool grown) is stepped before a new head's.
    GameObject& later = scene->CreateGameObject("Later");
    later.AddComponent<SkeletonAnimation>().skeleton = "Spine/Head";

    ASSERT_TRUE(RunUntil([&] { return chain.blockOrder.size() == 1; }, 50));
    ASSERT_EQ(chain.LM_Head.Get(), kept); // the same object, back in play
    EXPECT_FALSE(head) << "handles from its last life read null, as to a destroyed head";
    GameObject& back = *kept;
    EXPECT_TRUE(back.ActiveInHierarchy());
    EXPECT_EQ(back.GetTransform().Parent(), &chain.parent->GetTransform());
    EXPECT_EQ(back.GetTransform().LocalPosition(), glm::vec3(0));
    EXPECT_TRUE(back.GetComponentInChildren<Slider>(true)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(back.GetComponent<EnemyAttack>()->Enabled());
    EXPECT_FALSE(animator.IsTriggerSet("pp"));
    auto* rig = &SkeletonOf(back);
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "crawl");
    ASSERT_NE(rig->State().GetCurrent(0), nullptr);
    EXPECT_EQ(rig->State().GetCurrent(0)->Name(), "crawl");
    const auto& skeletons = AnimatedSet::Skeletons();
    auto place = [&](const SkeletonInstance* s) {
        return std::find_if(skeletons.begin(), skeletons.end(), [s](auto& e) { return e.second == s; });
    };
    EXPECT_LT(place(later.GetComponent<SkeletonAnimation>()), place(rig));

    // It crawls to the end and strikes with the new wave's strength, then dies as the first did.
    ASSERT_TRUE(RunUntil([&] { return Spawned(chain) && T(chain, 0) == 1.0f; }));
    full = Fight().Hp.Value();
    ASSERT_TRUE(RunUntil([&] { return Fight().Hp.Value() < full; }, 200));
    EXPECT_FLOAT_EQ(Fight().Hp.Value(), full - std::min(Fight().EnemyAtk.Value(), Player().Hp() / 2));
    KillAllBodies();
    EXPECT_TRUE(RunUntil([&] { return Fight().NowWave.Value() == 3; }, 300));
}

TEST_F(ChainTest, ALaterBossWaveTakesTheDeadBossBackAsANewOne) {
    auto& chain = StartLevel(4, 6, 12); // six waves
    SilenceHero();
    chain.blockPrefab_Boss = {"Prefab/Enemy/Boss1"}; // before the first frame: every boss of one kind
    Fight().NowWave.Set(3);
    Frames(1);
    // The level starts with one boss of each kind made and asleep: no Awake yet, nobody's target.
    Transform* ahead = level->GetTransform().Find("MembersAhead/Boss1");
    ASSERT_NE(ahead, nullptr);
    GameObject* boss = &ahead->GetGameObject();
    EXPECT_FALSE(boss->ActiveInHierarchy());
    EXPECT_EQ(boss->GetComponent<Body>()->SpawnOrder(), 0u);
    ASSERT_TRUE(RunUntil([&] { return chain.isplayAni; })); // at its end, attacking
    ASSERT_EQ(chain.boss->first.Get(), boss);
    GameObjectRef first = chain.boss->first;
    uint64_t order = boss->GetComponent<Body>()->SpawnOrder();
    EXPECT_GT(order, chain.blockOrder.back()->GetComponent<Body>()->SpawnOrder()) << "woken after its wave";
    GameObject* shot = Pool().GetBullet<BaseBullet>("Bullet", {0, -30, 0}, glm::quat(1, 0, 0, 0));
    auto* bullet = shot->GetComponent<BaseBullet>();
    bullet->Init(boss);
    boss->GetComponent<Body>()->TakeDamage(1e9f);
    ASSERT_TRUE(RunUntil([&] { return !boss->ActiveSelf(); }, 300)); // its death has played out
    // From the end of that frame, as after a destroyed boss: old handles read null, a bullet flies on.
    EXPECT_FALSE(first);
    EXPECT_FALSE(bullet->target);

    ASSERT_TRUE(RunUntil([&] {
        KillAllBodies();
        return Fight().NowWave.Value() == 4;
    }));
    Fight().NowWave.Set(6); // this run of spawning ends with a boss
    ASSERT_TRUE(RunUntil([&] { return chain.boss.has_value(); }));
    ASSERT_EQ(chain.boss->first.Get(), boss); // the same object, back in play
    EXPECT_EQ(boss->GetTransform().LocalPosition(), glm::vec3(0));
    Body* body = boss->GetComponent<Body>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->type, EnemyType::Boos1);
    EXPECT_FALSE(body->IsDead());
    EXPECT_FLOAT_EQ(body->currentHealth, Monsters().HpBoss());
    EXPECT_GT(body->SpawnOrder(), order);
    EXPECT_TRUE(boss->GetComponent<EnemyAttack>()->Enabled());
    EXPECT_TRUE(boss->GetComponentInChildren<Slider>(true)->GetGameObject().ActiveSelf());
    EXPECT_EQ(SkeletonOf(*boss).State().GetCurrent(0)->Name(), "move");
    // Its last life's attack loop is gone: on its way it never strikes; at the end it strikes as before.
    chain.LM_Head->GetComponent<EnemyAttack>()->SetEnabled(false); // only the boss strikes here
    Fight().Hp.Set(1e4f);
    ASSERT_TRUE(RunUntil([&] { return chain.boss->second.t == 1.0f; }));
    EXPECT_EQ(Fight().Hp.Value(), 1e4f);
    ASSERT_TRUE(RunUntil([&] { return Fight().Hp.Value() < 1e4f; }, 200));
    EXPECT_NEAR(1e4f - Fight().Hp.Value(), Monsters().DamageBoss(), 1e-2f);
    // And it dies again through its new Body.
    body->TakeDamage(1e9f);
    EXPECT_FALSE(chain.boss.has_value());
    EXPECT_TRUE(RunUntil([&] { return !boss->ActiveSelf(); }, 300));
}

TEST_F(ChainTest, BossAtTheEndStrikesOncePerAttackAnimation) {
    // Slow enough that a frame's step stays within the end tolerance of the short boss path.
    auto& chain = StartLevel(0, 6, 12);
    Fight().NowWave.Set(3); // straight to the boss wave
    ASSERT_TRUE(RunUntil([&] { return chain.boss && chain.boss->second.t == 1.0f; }));
    scene->Destroy(chain.LM_Head->GetComponent<EnemyAttack>()); // only the boss strikes here
    Fight().Hp.Set(1e4f); // survive many strikes, small enough that a float keeps a strike's fraction
    int strikes = 0;
    float last = Fight().Hp.Value();
    for (int i = 0; i < 250; ++i) { // 5 s: the attack lasts 1 s, so about 5 strikes
        Frames(1);
        if (Fight().Hp.Value() < last) {
            // Each drop has to equal a single boss strike, so two strikes landing in one frame
            // would fail here.
            EXPECT_NEAR(last - Fight().Hp.Value(), Monsters().DamageBoss(), 1e-2f);
            ++strikes;
        }
        last = Fight().Hp.Value();
    }
    EXPECT_GE(strikes, 4);
    EXPECT_LE(strikes, 6);
}

TEST_F(ChainTest, AWaveEndingUnderAPausedBattleOpensTheNextWhenItRuns) {
    auto& chain = StartLevel(0);
    ASSERT_TRUE(RunUntil([&] { return Spawned(chain); }));
    // The name of the topmost panel, or an empty string when the stack has none.
    auto top = [] {
        std::vector<std::string> names = Context::Interface().GetSystem<UISystem>().StackNames();
        return names.empty() ? std::string() : names.back();
    };
    ASSERT_TRUE(RunUntil([&] { return top() != "WaveCountTip"; }, 300)); // the first banner has gone
    // The wave's last death lands in the frame a card panel stopped time.
    Time::SetTimeScale(0);
    // Called directly in place of a real last death, with time already stopped; the ten frames
    // after it must neither show the banner nor start the wave.
    chain.DestroyQC();
    Frames(10);
    EXPECT_NE(top(), "WaveCountTip");
    EXPECT_TRUE(Spawned(chain)); // nothing of wave 2 yet
    Time::SetTimeScale(1);
    EXPECT_TRUE(RunUntil([&] { return top() == "WaveCountTip" && !Spawned(chain); }, 10));
    EXPECT_TRUE(RunUntil([&] { return top() != "WaveCountTip"; }, 300)); // and its banner closes
}

TEST_F(ChainTest, KillingEverythingWinsAndDestroysTheLevel) {
    auto& chain = StartLevel(0);
    // The win destroys the level and the controller with it, so both are watched through
    // references that can tell when their object is gone.
    GameObjectRef levelRef = level->Ref();
    ComponentRef<SplineBlockController> controller(&chain);
    bool won = RunUntil([&] {
        // Once the level is gone there is no chain left to kill, so the call is guarded.
        if (levelRef.IsAlive()) KillAllBodies();
        return !levelRef.IsAlive();
    });
    ASSERT_TRUE(won);
    EXPECT_FALSE(controller);
    EXPECT_FLOAT_EQ(Fight().StreamProgressForLevel.Value(), 1.0f);
    // Level 0 has three waves, and the counter ends one past the last.
    EXPECT_EQ(Fight().NowWave.Value(), 4);
}

class ChainLookTest : public BattleFixture {};

TEST_F(ChainLookTest, EachWavesBodiesWearItsColourReusedOnesToo) {
    auto& chain = StartLevel(0);
    SilenceHero();
    auto bodySprites = [&] {
        std::vector<std::string> names;
        for (size_t k = 1; k < chain.blockOrder.size(); ++k)
            names.push_back(chain.blockOrder[k]->GetComponentInChildren<SpriteRenderer>(true)->SpritePath());
        return names;
    };
    ASSERT_TRUE(RunUntil([&] { return chain.CreateIsEnd; }));
    EXPECT_EQ(bodySprites(), std::vector<std::string>(9, "Battle/body1"));
    KillAllBodies();
    ASSERT_TRUE(RunUntil([&] { return Fight().NowWave.Value() == 2 && !chain.CreateIsEnd; }));
    ASSERT_TRUE(RunUntil([&] { return chain.CreateIsEnd; }));
    ASSERT_GT(chain.blockOrder.size(), 10u); // wave 2 is longer: new bodies and reused ones
    EXPECT_EQ(bodySprites(), std::vector<std::string>(chain.blockOrder.size() - 1, "Battle/body2"));
}

} // namespace
} // namespace zc::test
