// The lucky spin: the spin's angle, its stop inside the drawn sector, the grant, the uniform
// draw and closing during a spin.
#include "game/ui/Raffle.h"

#include <array>

#include "tests/game/ui/MetaScene.h"

namespace zc::test {
namespace {

// Drives the real wheel panel through its buttons and the scripted advertisement. A click on
// StartBtn asks for a video, FinishAd completes it, and that draws targetSector and sets
// isSpinning. The spin then runs over frames until it stops, pays the drawn prize and closes the
// panel. OpenWheel launches the game first, because the panel opens on top of the launched
// interface.
class RaffleTest : public MetaScene {
protected:
    Raffle& OpenWheel() {
        Launch();
        return Open<Raffle>("Raffle", 1);
    }
    /// Frames until the spin has ended (at most 8 s).
    void SpinOut(Raffle& wheel) {
        for (int i = 0; i < 480 && wheel.isSpinning; ++i)
            Frames(1);
    }
};

// From 350 the way forward to 22.5 is 32.5 degrees, plus 1800 gives 1832.5. A start of 400 counts
// as 40, so 337.5 lies 297.5 ahead.
TEST_F(RaffleTest, SpinAngleIsTheForwardWayToTheCentrePlusFiveTurns) {
    struct Case {
        float start, centre, expected;
    } cases[] = {{350, 22.5f, 1832.5f}, {0, 22.5f, 1822.5f}, {22.5f, 22.5f, 1800}, {400, 337.5f, 2097.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Raffle::SpinAngle(c.start, c.centre), c.expected) << c.start;
}

TEST_F(RaffleTest, IdlePointerTurnsTenDegreesASecond) {
    Raffle& wheel = OpenWheel();
    Frames(60);
    EXPECT_NEAR(wheel.PointerAngle(), 10, 0.05f);
}

TEST_F(RaffleTest, ThePrizeUnderThePointerIsLit) {
    Raffle& wheel = OpenWheel();
    auto lit = [&wheel] {
        std::vector<size_t> out;
        for (size_t i = 0; i < wheel.rewards_text.size(); ++i) {
            if (wheel.rewards_text[i].Get()->GetTransform().LocalScale().x > 1) out.push_back(i);
        }
        return out;
    };
    // Sectors are 45 degrees wide and own their lower edge: 45 already belongs to sector 1, and
    // 359 is still in sector 7.
    for (auto [angle, sector] : {std::pair{0.0f, size_t{0}}, {100.0f, 2}, {359.0f, 7}, {45.0f, 1}}) {
        wheel.SetPointerAngle(angle);
        EXPECT_EQ(lit(), std::vector<size_t>{sector}) << angle;
    }
}

TEST_F(RaffleTest, SpinStopsInsideTheDrawnSectorAndGrantsIt) {
    Raffle& wheel = OpenWheel();
    EXPECT_EQ(wheel.rewards_text[3].Get()->text, "+" + std::to_string(wheel.rewards[3]));
    Click(wheel.StartBtn);
    FinishAd();
    ASSERT_TRUE(wheel.isSpinning);
    const int sector = wheel.targetSector;
    SpinOut(wheel);
    EXPECT_FALSE(wheel.isSpinning);
    const float stop = wheel.PointerAngle();
    const float centre = wheel.sectorCenters[sector];
    EXPECT_LE(std::abs(stop - centre), wheel.errorRange + 0.01f);
    EXPECT_EQ(Game().Coin.Value(), wheel.rewards[sector]);
    EXPECT_EQ(Game().GetItem.Value(), "icon_Coins#" + std::to_string(wheel.rewards[sector]));
    EXPECT_FALSE(IsOpen("Raffle"));
}

TEST_F(RaffleTest, CompletionDuringASpinIsIgnored) {
    Raffle& wheel = OpenWheel();
    Click(wheel.StartBtn);
    FinishAd();
    Frames(30);
    const int sector = wheel.targetSector;
    Click(wheel.StartBtn);
    FinishAd();
    // A second draw here would change the prize while the pointer is already on its way to the
    // first one.
    EXPECT_EQ(wheel.targetSector, sector);
    SpinOut(wheel);
    EXPECT_EQ(Game().Coin.Value(), wheel.rewards[sector]);
}

TEST_F(RaffleTest, ClosingDuringASpinGrantsNothingAndTheNextOpeningIsIdleAtZero) {
    Raffle& wheel = OpenWheel();
    Click(wheel.StartBtn);
    FinishAd();
    Frames(60);
    Click(wheel.CloseBtn);
    Frames(600);
    EXPECT_EQ(Game().Coin.Value(), 0);
    // Closing stops the spin without clearing its flag, so the next opening has to reset both the
    // flag and the pointer.
    EXPECT_TRUE(wheel.isSpinning);
    Ui().PushMe("Raffle", 1);
    EXPECT_FALSE(wheel.isSpinning);
    EXPECT_FLOAT_EQ(wheel.PointerAngle(), 0);
}

TEST_F(RaffleTest, FailedAdStartsNoSpin) {
    ads->rewardedReady = false;
    Raffle& wheel = OpenWheel();
    Click(wheel.StartBtn);
    FinishAd();
    EXPECT_FALSE(wheel.isSpinning);
}

TEST_F(RaffleTest, EverySectorIsDrawnAboutOneTimeInEight) {
    Raffle& wheel = OpenWheel();
    std::array<int, 8> counts{};
    for (int i = 0; i < 1600; ++i) {
        wheel.SpinWheel(true, "");
        counts[wheel.targetSector]++;
        scene->StopCoroutinesOf(wheel); // only the draw is under test
        // A completion during a spin is ignored, so a flag left set would block the next draw.
        wheel.isSpinning = false;
    }
    // 1600 draws over 8 sectors give 200 each with a standard deviation near 13, so 60 leaves wide
    // room for chance.
    for (int n : counts)
        EXPECT_NEAR(n, 200, 60);
}

} // namespace
} // namespace zc::test
