// Segment health: damage with bonuses and critical hits, the squash, death and hits after it.
#include "game/battle/Body.h"

#include "engine/render/TextRenderer.h"
#include "tests/game/battle/BattleFixture.h"

namespace zc::test {
namespace {

// Strikes standing segments and bosses and checks the health, number, tween and death callback
// that result. Criticals() settles the critical roll through the fight model, so a test calls it
// before its first hit. LastText() then reads back the number that the hit put in the text pool.
class BodyTest : public BattleFixture {
protected:
    /// Makes every hit critical (or none) and sets the total critical bonus.
    void Criticals(bool always, float totalBonus = 0) {
        // The hero's own chance is cancelled out, so the sum is 100 or -1 whatever the stats: with
        // Crt() at 5 the bonus becomes 95 or -6.
        Fight().AddCrt.Set(always ? 100 - Player().Crt() : -Player().Crt() - 1);
        Fight().AddCrtDamage.Set(totalBonus - Player().CrtDamage());
    }
    std::pair<std::string, std::string> LastText() {
        // Reads the pool's last entry, so a number must have been shown before the call.
        auto& [ref, kind] = Pool().Tmp_TextPool.back();
        return {ref->GetComponentInChildren<TextRenderer>(true)->style.text, kind};
    }
};

TEST_F(BodyTest, DamageAddsBonusesAndCriticalHits) {
    struct Case {
        float raw, addAtk;
        bool critical;
        float critBonus, taken;
        const char* shown;
    };
    // Bonuses are percentages that multiply: 10 with +50 is 15, and a critical with +50 makes it
    // 22.5. Health loses the exact amount, while the text rounds halves to the even number: 22.5
    // reads 22, 2.5 reads 2 and 3.5 reads 4.
    const Case cases[] = {
        {10, 50, false, 0, 15, "15"},   {10, 50, true, 50, 22.5f, "22"}, {25, 0, false, 0, 25, "25"},
        {2.5f, 0, false, 0, 2.5f, "2"}, {3.5f, 0, false, 0, 3.5f, "4"},  {10, 0, true, 100, 20, "20"},
    };
    for (const Case& c : cases) {
        Fight().AddAtk.Set(c.addAtk);
        Criticals(c.critical, c.critBonus);
        Body& body = StandingBody({0, 0, 0}, 1000);
        body.TakeDamage(c.raw);
        EXPECT_FLOAT_EQ(body.currentHealth, 1000 - c.taken) << c.raw << " +" << c.addAtk;
        EXPECT_EQ(LastText(), std::make_pair(std::string(c.shown),
                                             std::string(c.critical ? "Hp_isCritical" : "Hp_notCritical")));
    }
}

TEST_F(BodyTest, ExactlyZeroHealthKillsOnceWithBlood) {
    Criticals(false);
    int deaths = 0;
    Body& body = StandingBody({3, 4, 0}, 10, &deaths);
    body.TakeDamage(10);
    body.TakeDamage(10); // the same frame: the segment is still there
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(body.IsDead());
    ASSERT_EQ(Pool().BloodPool.size(), 1u);
    EXPECT_EQ(Pool().BloodPool[0]->GetTransform().Position(), glm::vec3(3, 4, 0));
    EXPECT_FALSE(body.tween.IsActive()); // the squash was killed at death
}

TEST_F(BodyTest, SquashRunsOnUnscaledTimeAndDoesNotRestart) {
    Criticals(false);
    Body& body = StandingBody({0, 0, 0}, 1000);
    Time::SetTimeScale(0);
    body.TakeDamage(1);
    TweenHandle first = body.tween;
    ASSERT_TRUE(first.IsActive());
    Frames(10); // 0.2 s of real time: half-way, squashed
    EXPECT_NEAR(body.GetTransform().LocalScale().x, 0.95f, 1e-4f);
    body.TakeDamage(1);
    EXPECT_TRUE(body.tween == first);
    // The 21 frames add up to 0.42 s, just past the 0.4 s squash. Had the second hit restarted it,
    // only 0.22 s would have run and the tween would still be active.
    Frames(11);
    EXPECT_FALSE(body.tween.IsActive());
    EXPECT_NEAR(body.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    body.TakeDamage(1);
    EXPECT_TRUE(body.tween.IsActive());
}

TEST_F(BodyTest, BossesNeverSquashAndDieWithoutBlood) {
    Criticals(false);
    Body& boss = *Spawn("Prefab/Enemy/Boss2", {0, 0, 0})->GetComponent<Body>();
    int deaths = 0;
    boss.Init(5, [&deaths] { ++deaths; });
    boss.TakeDamage(1);
    EXPECT_FALSE(boss.tween.IsActive());
    // 1 and then 4 bring the 5 health to exactly zero.
    boss.TakeDamage(4);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Pool().BloodPool.empty());
}

} // namespace
} // namespace zc::test
