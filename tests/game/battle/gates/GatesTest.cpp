// The ammunition gates on the real level templates: contact rules, counts, labels, pulses,
// the treasure gates' shared sequence and the unlock gate's single reaction.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/render/TextRenderer.h"
#include "game/battle/gates/BulletMultiplier.h"
#include "game/battle/gates/BulletRecovery.h"
#include "game/battle/gates/BulletRecoveryBottom.h"
#include "game/battle/gates/BulletTreasure.h"
#include "game/battle/gates/BulletUnlockWeapon.h"
#include "game/battle/gates/FibonacciIncrementer.h"
#include "tests/game/battle/HeroSideFixture.h"

namespace zc::test {

// Each test loads a level, switches the hero off and brings drops to a gate in one of two ways:
// Enter calls the trigger handler directly, so counts are exact, while other tests run frames and
// let the simulation find the contact. The outcome is read from the gate's fields and label, the
// battle model behind Fight() and the list of active drops. Treasure gates also share the static
// FibonacciIncrementer::currentValue, so there the order of entries and of enabling changes the
// expected numbers.
class GatesTest : public HeroSideFixture {
protected:
    /// A level whose hero is switched off, so that only the drops a test makes reach the gates.
    GameObject& QuietLevel(int index) {
        GameObject& lvl = LoadLevel(index);
        Object("Player/Hero").SetActive(false);
        Frames(1);
        return lvl;
    }
    template <class Gate> void Enter(Gate& gate, GameObject& drop) {
        // The drop must carry a Collider2D, since the pointer is dereferenced unchecked. No
        // overlap is needed, so the drop's position does not decide whether the gate reacts.
        gate.OnTriggerEnter2D(*drop.GetComponent<Collider2D>());
    }
    static std::string Label(ComponentRef<TextRenderer>& label) { return label.Get()->style.text; }
};

TEST_F(GatesTest, MultiplierTurnsAFreshDropIntoMultipleDropsBesideIt) {
    QuietLevel(1);
    auto& gate = In<BulletMultiplier>("Gates/Multiplier1");
    EXPECT_EQ(Label(gate.NeedBulletCount_text), "x2");
    // Overrides the template's x2 after its label has been checked. With 3, one entering drop must
    // leave three active: itself and two new ones.
    gate.multiple = 3;
    glm::vec3 at{0.5f, -17.2f, 0};
    GameObject& drop = Drop(at);
    // A tilt of 0.3 radians differs from the default rotation, so the later comparison fails if
    // new drops do not take it over.
    drop.GetTransform().SetRotation(glm::angleAxis(0.3f, glm::vec3(0, 0, 1)));
    Enter(gate, drop);

    std::vector<Water*> drops = ActiveDrops();
    ASSERT_EQ(drops.size(), 3u);
    int copies = 0;
    for (Water* water : drops) {
        const Transform& t = water->GetGameObject().GetTransform();
        // New drops may stand up to 0.1 to either side; the extra 1e-5 only absorbs float
        // rounding. The height has to match.
        EXPECT_NEAR(t.Position().x, at.x, 0.1f + 1e-5f);
        EXPECT_FLOAT_EQ(t.Position().y, at.y);
        EXPECT_NEAR(glm::dot(t.Rotation(), drop.GetTransform().Rotation()), 1.0f, 1e-5f);
        // The flag reads the other way round from its name: false marks a drop the gate made, true
        // one that may still be multiplied. This sum therefore counts the made drops.
        copies += water->copy ? 0 : 1;
    }
    EXPECT_EQ(copies, 2);
    EXPECT_TRUE(drop.GetComponent<Water>()->copy); // the entering drop goes on unchanged
    EXPECT_TRUE(gate.tween.IsActive());
}

TEST_F(GatesTest, MultiplierIgnoresCopiesAndOtherObjects) {
    QuietLevel(1);
    auto& gate = In<BulletMultiplier>("Gates/Multiplier1");
    GameObject& copy = Drop({0, -17, 0});
    copy.GetComponent<Water>()->copy = false;
    Enter(gate, copy);
    GameObject& untagged = Drop({0, -17, 0});
    // The object keeps its collider and its Water component, so the tag alone is what makes the
    // gate ignore it.
    untagged.SetTag("Untagged");
    Enter(gate, untagged);
    EXPECT_EQ(ActiveDrops().size(), 2u);
    EXPECT_FALSE(gate.tween.IsActive());

    // A multiple of 1 adds nothing: the two ignored drops are still active, and the entering one
    // makes three.
    gate.multiple = 1;
    Enter(gate, Drop({0, -17, 0}));
    EXPECT_EQ(ActiveDrops().size(), 3u);
}

TEST_F(GatesTest, MultiplierPulseRunsOnRealTimeAndIsNotRestartedWhileRunning) {
    QuietLevel(1);
    auto& gate = In<BulletMultiplier>("Gates/Multiplier1");
    glm::vec3 scale = gate.GetGameObject().GetTransform().LocalScale();
    Enter(gate, Drop({0, -17, 0}));
    TweenHandle first = gate.tween;
    // With scaled time stopped, the pulse can finish only if it runs on unscaled time.
    Time::SetTimeScale(0);
    Frames(2);
    Enter(gate, Drop({0, -17, 0}));
    EXPECT_EQ(gate.tween, first);
    // Two drops entered an x2 gate and each gained one more, so four are active although the
    // second started no pulse.
    EXPECT_EQ(ActiveDrops().size(), 4u); // counted all the same
    Frames(12);
    EXPECT_FALSE(gate.tween.IsActive());
    EXPECT_NEAR(gate.GetGameObject().GetTransform().LocalScale().x, scale.x, 1e-4f);
}

TEST_F(GatesTest, RecoveryTurnsEachDropIntoOneUnitOfAmmunition) {
    QuietLevel(1);
    auto& strip = In<BulletRecovery>("Gates/Recovery");
    std::vector<GameObject*> drops;
    for (int i = 0; i < 5; ++i)
        drops.push_back(&Drop({float(i), -23, 0}));
    for (GameObject* drop : drops)
        Enter(strip, *drop);
    EXPECT_EQ(Fight().BulletCount.Value(), 5);
    for (GameObject* drop : drops)
        EXPECT_FALSE(drop->ActiveSelf());
}

TEST_F(GatesTest, DropsFallingThroughAnEmptyLaneBecomeAmmunition) {
    QuietLevel(1);
    Drop({-11, -15, 0});
    Drop({11, -15, 0});
    Frames(80); // 8 units at 8 units/s, and some
    EXPECT_EQ(Fight().BulletCount.Value(), 2);
    EXPECT_TRUE(ActiveDrops().empty());
}

TEST_F(GatesTest, BarrierSwallowsItsCountThenLetsDropsPass) {
    QuietLevel(3);
    auto& barrier = In<BulletRecoveryBottom>("Gates/Barrier1");
    EXPECT_EQ(Label(barrier.NeedBulletCount_text), "-12");
    // Two drops are now enough to use the barrier up. The label is rewritten on the next entry,
    // which is why it goes from -12 straight to -1.
    barrier.NeedBulletCount = 2;
    GameObject& first = Drop({5, -17, 0});
    Enter(barrier, first);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(Label(barrier.NeedBulletCount_text), "-1");
    EXPECT_TRUE(barrier.GetGameObject().ActiveSelf());
    Enter(barrier, Drop({5, -17, 0}));
    EXPECT_FALSE(barrier.GetGameObject().ActiveSelf());
    EXPECT_EQ(Label(barrier.NeedBulletCount_text), "-0");
    // Drops swallowed by the barrier are lost, unlike those that reach the recovery strip.
    EXPECT_EQ(Fight().BulletCount.Value(), 0);
}

TEST_F(GatesTest, TreasureAsksForTenThenTheFibonacciCounts) {
    QuietLevel(1);
    auto& chest = In<BulletTreasure>("Gates/Treasure1");
    EXPECT_EQ(Label(chest.NeedBulletCount_text), "-10");
    // After the opening 10, each need is 10 plus a Fibonacci number: 1, 2, 3, 5, 8, 13. The last
    // entry is only compared against, never filled, hence the loop's card + 1 bound.
    const int needs[] = {10, 11, 12, 13, 15, 18, 23};
    for (size_t card = 0; card + 1 < std::size(needs); ++card) {
        // Starts at 1 to send one drop fewer than needed, so the gate stands at 1 just before the
        // drop that completes the card.
        for (int i = 1; i < needs[card]; ++i)
            Enter(chest, Drop({7, -20, 0}));
        EXPECT_EQ(chest.NeedBulletCount, 1) << "card " << card;
        Enter(chest, Drop({7, -20, 0}));
        EXPECT_EQ(chest.NeedBulletCount, needs[card + 1]) << "card " << card;
        EXPECT_EQ(Label(chest.NeedBulletCount_text), "-" + std::to_string(needs[card + 1]));
    }
    EXPECT_TRUE(Pushed("Card"));
    EXPECT_EQ(Fight().BulletCount.Value(), 0);
}

TEST_F(GatesTest, TwoTreasureGatesShareOneSequenceAndEnablingEitherResetsIt) {
    QuietLevel(5);
    auto& left = In<BulletTreasure>("Gates/Treasure1");
    auto& right = In<BulletTreasure>("Gates/Treasure2");
    for (int i = 0; i < 10; ++i)
        Enter(left, Drop({-7, -20, 0}));
    EXPECT_EQ(left.NeedBulletCount, 11);
    // The right gate still asks for its own 10, because the remaining count belongs to each gate
    // and only the sequence is shared.
    for (int i = 0; i < 10; ++i)
        Enter(right, Drop({7, -20, 0}));
    EXPECT_EQ(right.NeedBulletCount, 12); // the left gate's card advanced the sequence for both

    right.GetGameObject().SetActive(false);
    right.GetGameObject().SetActive(true);
    EXPECT_EQ(FibonacciIncrementer::currentValue, 1);
    // The left gate keeps its need of 11 through the reset. Filling it draws the first number of
    // the restarted sequence, so it asks for 11 again and not 13.
    for (int i = 0; i < 11; ++i)
        Enter(left, Drop({-7, -20, 0}));
    EXPECT_EQ(left.NeedBulletCount, 11);
}

TEST_F(GatesTest, UnlockGateReactsToOneDropEvenWhenTwoArriveInTheSameStep) {
    QuietLevel(1);
    GameObject& gate = Object("Gates/Unlock1");
    glm::vec3 at = gate.GetTransform().Position();
    GameObject& a = Drop(at);
    GameObject& b = Drop(at + glm::vec3(0.3f, 0, 0));
    Frames(1);
    EXPECT_TRUE(gate.GetComponent<BulletUnlockWeapon>()->isWeaponUnlocked);
    EXPECT_FALSE(gate.ActiveSelf());
    // The counter starts at 1; a reaction to both drops would have left it at 3.
    EXPECT_EQ(Fight().unlockWeaponCount.Value(), 2);
    EXPECT_NE(a.ActiveSelf(), b.ActiveSelf()); // one swallowed, the other falls on
}

} // namespace zc::test
