// The battle's feedback: it shows what happened (flash, pop, blood in the body's own
// colour, shake, numbers apart, the win's confetti and coins), reuses its objects, and
// never touches what the battle decides.
#include "game/battle/feedback/Feedback.h"

#include <glm/geometric.hpp>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/battle/feedback/CameraShake.h"
#include "game/battle/feedback/Confetti.h"
#include "game/battle/feedback/FeedbackDirector.h"
#include "game/battle/feedback/FloatingNumber.h"
#include "tests/game/battle/BattleFixture.h"

namespace zc::test {
namespace {

// Sets off effects, either through real damage or by calling the feedback functions directly, and
// then inspects the scene objects, the camera offset and the random generator. Director() gives
// the object under which effects are kept, and EffectObjects() counts that tree so that tests can
// compare it before and after. RealFrames() lets effects play out. SetUp() adds the camera first,
// since the shake shows in its viewOffset.
class FeedbackTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        camera = &AddMainCamera();
        Fight().AddCrt.Set(-Player().Crt() - 1); // no critical hits unless a test asks
    }
    FeedbackDirector& Director() {
        FeedbackDirector* director = FeedbackDirector::Get();
        EXPECT_NE(director, nullptr);
        return *director;
    }
    static SpriteRenderer& LookOf(Body& body) { return *body.GetComponentInChildren<SpriteRenderer>(); }
    /// Every object the director has made so far, active or not.
    int EffectObjects() {
        // The walk starts at the director itself, so the count includes it. An object that has
        // been moved under a segment is no longer counted.
        int count = 0;
        std::function<void(Transform&)> walk = [&](Transform& t) {
            ++count;
            for (int i = 0; i < t.ChildCount(); ++i)
                walk(*t.GetChild(i));
        };
        walk(Director().GetTransform());
        return count;
    }
    // The division is cut to a whole number and one frame added, so at least the asked time
    // passes: 1 s runs 51 frames and 0.1 s runs 6.
    void RealFrames(float seconds) { Frames(static_cast<int>(seconds / FrameTime) + 1); }

    Camera* camera = nullptr;
};

TEST_F(FeedbackTest, ADyingSegmentPopsAndBleedsInItsOwnColour) {
    for (const char* look : {"Battle/body0", "Battle/body2", "Battle/body3"}) {
        Body& body = StandingBody({2, 3, 0}, 10);
        // The sprite is changed before the blow, because blood colour and pop are taken from the
        // look the segment has when it dies.
        LookOf(body).SetSprite(look);
        body.TakeDamage(10);
        GameObject* blood = Pool().BloodPool.back().Get();
        ASSERT_NE(blood, nullptr);
        Frames(1);
        auto* goo = blood->GetComponent<ParticleSystem>();
        glm::vec4 tone = SpriteLibrary::Get().Find(look)->tone;
        EXPECT_NE(tone, glm::vec4(1)) << look;
        // Only red, green and blue are compared; the alpha of the drops is left free.
        EXPECT_EQ(glm::vec3(goo->startColor), glm::vec3(tone)) << look;
        EXPECT_GT(goo->ParticleCount(), 0u) << look;
        // The pop is a copy of the segment's own sprite.
        bool popped = false;
        for (SpriteRenderer* copy : scene->FindObjectsOfType<SpriteRenderer>())
            popped |= copy->GetGameObject().Name() == "Pop" && copy->SpritePath() == look;
        EXPECT_TRUE(popped) << look;
        RealFrames(1);
        EXPECT_FALSE(blood->ActiveSelf()) << "the blood frees itself when its drops are gone";
    }
}

TEST_F(FeedbackTest, AHitFlashesTheSegmentForABlinkAndEffectsAreReused) {
    Body& body = StandingBody({0, 0, 0}, 1e6f);
    body.TakeDamage(1);
    Transform* flash = LookOf(body).GetTransform().Find("Flash");
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->GetGameObject().ActiveSelf());
    EXPECT_EQ(flash->GetGameObject().GetComponent<SpriteRenderer>()->SpritePath(), "Battle/body0_flash");
    RealFrames(0.1f);
    EXPECT_FALSE(flash->GetGameObject().ActiveSelf());
    // Once the first round of effects exists, more hits and deaths make nothing new.
    Body& other = StandingBody({4, 0, 0}, 1);
    other.TakeDamage(1);
    RealFrames(1);
    // Counted a second after the first hit and the first death, when their effects have played out
    // and can be taken again. Counting earlier would miss objects still to be made.
    int made = EffectObjects();
    for (int round = 0; round < 5; ++round) {
        body.TakeDamage(1);
        Body& victim = StandingBody({4, 0, 0}, 1);
        victim.TakeDamage(1);
        RealFrames(1);
    }
    EXPECT_EQ(EffectObjects(), made);
}

TEST_F(FeedbackTest, EffectsMadeBeforeTheBattleServeItsEventsAsFreshOnes) {
    feedback::BattleAhead();
    // Effects made ahead wait under the director, so this count is the baseline for the two checks
    // of reuse below.
    const int made = EffectObjects();
    EXPECT_GT(made, 20);
    feedback::BattleAhead(); // a second battle finds them made
    EXPECT_EQ(EffectObjects(), made);

    // Undoes the setting from SetUp(), so the hero's own critical chance applies to the hits
    // again.
    Fight().AddCrt.Set(0);
    Body& tough = StandingBody({0, 0, 0}, 1e6f);
    for (int hit = 0; hit < 4; ++hit)
        tough.TakeDamage(1);
    Transform* flash = LookOf(tough).GetTransform().Find("Flash");
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->GetGameObject().ActiveSelf());
    EXPECT_EQ(flash->GetGameObject().GetComponent<SpriteRenderer>()->SpritePath(), "Battle/body0_flash");
    EXPECT_TRUE(Drawable::DrawsBefore(LookOf(tough), *flash->GetGameObject().GetComponent<SpriteRenderer>()))
        << "an overlay made before its segment still draws over it";
    Body& victim = StandingBody({4, 0, 0}, 1);
    LookOf(victim).SetSprite("Battle/body2");
    victim.TakeDamage(1);
    Frames(1);
    bool popped = false;
    for (SpriteRenderer* copy : scene->FindObjectsOfType<SpriteRenderer>())
        popped |= copy->GetGameObject().Name() == "Pop" && copy->SpritePath() == "Battle/body2";
    EXPECT_TRUE(popped) << "a pop made ahead copies the segment it is taken for";
    RealFrames(1);
    // Sparks and the pop came from the pools; each struck segment took a spare flash overlay along.
    EXPECT_EQ(EffectObjects(), made - 2);
}

TEST_F(FeedbackTest, ShakeIsCappedDecaysAndMovesOnlyTheDrawnView) {
    CameraShake shake;
    // Ten times 0.8 would be 8; trauma stops at 1.
    for (int i = 0; i < 10; ++i)
        shake.Add(0.8f);
    EXPECT_FLOAT_EQ(shake.Trauma(), 1);
    float largest = 0;
    // One second in small steps. The largest offset must pass a fifth of maxOffset, to show that
    // the view moves at all, and stay within it but for float rounding.
    for (int i = 0; i < 200; ++i)
        largest = std::max(largest, glm::length(shake.Step(0.005f)));
    EXPECT_GT(largest, 0.2f * shake.maxOffset);
    EXPECT_LE(largest, shake.maxOffset * 1.0001f);
    // Two more seconds bring the offset to exactly zero, not merely close to it, so the view comes
    // to rest where it began.
    for (int i = 0; i < 200; ++i)
        shake.Step(0.01f);
    EXPECT_EQ(shake.Step(0.01f), glm::vec2(0));

    // Taken before the shake starts, to compare with the same screen point while the view is
    // displaced.
    glm::vec3 touched = camera->ScreenToWorldPoint({300, 700, 0});
    feedback::HeroHurt();
    feedback::BossStrike();
    Frames(3);
    EXPECT_NE(camera->viewOffset, glm::vec2(0));
    EXPECT_EQ(camera->DrawnEye(), glm::vec2(camera->GetTransform().Position()) + camera->viewOffset);
    EXPECT_EQ(camera->ScreenToWorldPoint({300, 700, 0}), touched) << "pointer hits never see the shake";
    RealFrames(1.5f);
    EXPECT_EQ(camera->viewOffset, glm::vec2(0));
}

TEST_F(FeedbackTest, NumbersShownTogetherDoNotCoverEachOther) {
    // An explosion's three neighbours hit at once, then a critical and a plain hit among them.
    for (int i = 0; i < 3; ++i)
        Pool().GetTmpText({1.2f * float(i), 0, 0}, "125", "Hp_notCritical");
    // This number and the next are placed exactly on two of the earlier ones, at x 1.2 and x 0, so
    // they overlap unless they are moved apart.
    Pool().GetTmpText({1.2f, 0, 0}, "250", "Hp_isCritical");
    Pool().GetTmpText({0, 0, 0}, "62", "Hp_notCritical");
    Frames(1);
    std::vector<FloatingNumber::Box> boxes;
    for (FloatingNumber* number : scene->FindObjectsOfType<FloatingNumber>()) {
        FloatingNumber::Box box;
        if (number->Covers(box)) boxes.push_back(box);
    }
    // Without the exact count, a number that failed to appear would make the overlap check pass
    // too easily.
    ASSERT_EQ(boxes.size(), 5u);
    for (size_t a = 0; a < boxes.size(); ++a) {
        for (size_t b = a + 1; b < boxes.size(); ++b) {
            // The size of the overlap on each axis; boxes cover each other only when both are
            // positive. Spans 0 to 2 and 1 to 3 share 1, while 0 to 1 and 1 to 2 share 0, so
            // touching edges pass.
            glm::vec2 shared = glm::min(boxes[a].max, boxes[b].max) - glm::max(boxes[a].min, boxes[b].min);
            EXPECT_FALSE(shared.x > 0 && shared.y > 0) << a << " and " << b;
        }
    }
}

TEST_F(FeedbackTest, EffectsDrawNothingFromTheBattlesRandomNumbers) {
    Body& body = StandingBody({0, 0, 0}, 1e6f);
    Body& victim = StandingBody({2, 0, 0}, 1);
    // The first value after the seed is noted and the seed set again. If an effect drew even one
    // number, the last check would get a later value of the sequence. The bodies are made
    // beforehand so that spawning them cannot disturb it.
    Random::Seed(99);
    float expected = Random::Value();
    Random::Seed(99);
    feedback::Hit(body, true);
    feedback::Death(victim, nullptr);
    feedback::Explosion({0, 0, 0});
    feedback::HeroHurt();
    feedback::Won();
    // Effects also run for a few frames, so draws made while they play would be noticed as well as
    // those made at their start.
    Frames(5);
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(FeedbackTest, TheWinBurstsAndThrowsConfettiThatClear) {
    StartLevel(0);
    // The level is destroyed when the battle is won, so its end is watched through a reference
    // that can tell, not through the raw pointer.
    GameObjectRef levelRef = level->Ref();
    ASSERT_TRUE(RunUntil([&] {
        // Runs before each frame, because later waves bring new bodies after a sweep. The level is
        // tested again afterwards to decide whether to stop.
        if (levelRef.IsAlive()) KillAllBodies();
        return !levelRef.IsAlive();
    }));
    Frames(2);
    // Must hold before pieces() is called, since that goes through the confetti reference.
    ASSERT_NE(Director().confetti.Get(), nullptr);
    auto pieces = [&] {
        int shown = 0;
        Transform& rain = Director().confetti->GetTransform();
        // Counts the active children only: spent pieces are switched off and may stay under the
        // confetti object.
        for (int i = 0; i < rain.ChildCount(); ++i)
            shown += rain.GetChild(i)->GetGameObject().ActiveSelf();
        return shown;
    };
    EXPECT_GT(pieces(), 20);
    GameObject* flare = Director().winBurst.Get();
    ASSERT_NE(flare, nullptr);
    EXPECT_TRUE(flare->ActiveSelf());
    RealFrames(Director().confetti->duration + 0.1f);
    EXPECT_EQ(pieces(), 0);
    EXPECT_FALSE(flare->ActiveSelf()) << "the burst over the panel has played out";
}

} // namespace
} // namespace zc::test
