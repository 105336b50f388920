// Strikes on the hero and the attack bars of heads and bosses.
#include "game/battle/EnemyAttack.h"

#include "engine/render/TextRenderer.h"
#include "engine/ui/Slider.h"
#include "tests/game/battle/BattleFixture.h"

namespace zc::test {
namespace {

// Has spawned heads and bosses strike the hero or show their bars, with strengths set by hand in
// the fight model. SetUp() sends InitFightModel so that the battle's stats are derived before a
// test overrides them.
class EnemyAttackTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Context::Interface().SendCommand<InitFightModel>();
    }
    EnemyAttack& Attacker(const char* path) { return *Spawn(path, {0, 0, 0})->GetComponent<EnemyAttack>(); }
};

TEST_F(EnemyAttackTest, HeadStrikeIsCappedAtHalfTheHerosHealth) {
    EnemyAttack& head = Attacker("Prefab/Enemy/Head");
    const float full = Player().Hp();
    struct Case {
        float enemyAtk, taken;
    };
    // With 100 health, a strength of 80 takes 50, 30 takes 30 and -5 takes nothing, so a negative
    // strength does not heal. Health is refilled before each strike.
    for (Case c : {Case{0.8f * full, full / 2}, {0.3f * full, 0.3f * full}, {-5, 0}}) {
        Fight().Hp.Set(full);
        Fight().EnemyAtk.Set(c.enemyAtk);
        head.Attack();
        EXPECT_FLOAT_EQ(Fight().Hp.Value(), full - c.taken) << c.enemyAtk;
    }
}

TEST_F(EnemyAttackTest, BossStrikeTakesAllOfBossAtkUnlessShielded) {
    EnemyAttack& boss = Attacker("Prefab/Enemy/Boss1");
    Fight().Hp.Set(100);
    Fight().BossAtk.Set(1000);
    boss.Attack();
    // 100 - 1000: neither the half-health cap nor a floor at zero applies here.
    EXPECT_FLOAT_EQ(Fight().Hp.Value(), -900);

    Fight().Hp.Set(100);
    // With PAGEUP at 5, neither the boss's 1000 nor the head's 40 reaches the hero.
    Fight().PAGEUP.Set(5);
    boss.Attack();
    Fight().EnemyAtk.Set(40);
    Attacker("Prefab/Enemy/Head").Attack();
    EXPECT_FLOAT_EQ(Fight().Hp.Value(), 100);
}

TEST_F(EnemyAttackTest, BarsShowChainStrengthOrBossHealth) {
    EnemyAttack& head = Attacker("Prefab/Enemy/Head");
    EnemyAttack& boss = Attacker("Prefab/Enemy/Boss3");
    // Half of HpBoss() as health gives a half-full bar, since the bar's maximum is HpBoss().
    boss.GetComponent<Body>()->Init(Monsters().HpBoss() / 2, [] {});
    Fight().EnemyAtk.Set(37.25f);
    Fight().EnemyAtkMax.Set(120);
    Frames(1);
    EXPECT_FLOAT_EQ(head.Hp->Value(), 37.25f);
    EXPECT_FLOAT_EQ(head.Hp->maxValue, 120);
    EXPECT_EQ(head.hp_text->style.text, "37.25/120");
    EXPECT_FLOAT_EQ(boss.Hp->NormalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(boss.Hp->maxValue, Monsters().HpBoss());
}

} // namespace
} // namespace zc::test
