// The defeat and win panels on their real templates: the needle's swing and zones, the
// coin amounts, the reward popup, the interstitial, DefeatBol and the level unlock.
#include "game/ui/outcome/Win.h"

#include "tests/game/ui/OutcomeFixture.h"

namespace zc {
namespace {

// Plays the end of a level through the two result panels, where Win is a kind of Defeat and shares
// its needle and payment. The level index and the destroyed share set the plain amount; closing
// pays it, and a watched video pays it times the multiplier of the zone where the needle stopped.
// Payment fills GetItem and puts the Reward panel in place of the result panel. Coins, GetItem and
// the panel stack are therefore what most checks read.
class DefeatWinTest : public test::OutcomeFixture {
protected:
    template <class P = Defeat> P& Open(const char* name, int level, float progress) {
        // Level and progress must be set before the push, as the panel works out its amount from
        // them: index 2 at 0.4 gives 300 x 0.4 = 120.
        Game().NowLevelIndex = level;
        Fight().StreamProgressForLevel = progress;
        P* panel = Push<P>(name, 1);
        EXPECT_NE(panel, nullptr);
        Settle();
        return *panel;
    }
    float NeedleAngle(Defeat& p) {
        // Euler angles may come back as 270 for a needle at -90, so they are brought into the
        // range the zones use.
        return Defeat::NormalizeAngle(p.pointer.Get()->GetTransform().LocalEulerAngles().z);
    }
};

// The zones run from 90 down to -90 with borders at 20, -30 and -60. A border belongs to neither
// side and gives -1, as does anything from 90 outwards.
TEST(DefeatNeedle, ZonesOfAngles) {
    struct Case {
        float angle;
        int zone;
    };
    for (Case c : std::vector<Case>{{89, 0},
                                    {55, 0},
                                    {20.5f, 0},
                                    {20, -1},
                                    {0, 1},
                                    {-29, 1},
                                    {-30, -1},
                                    {-45, 2},
                                    {-60, -1},
                                    {-75, 3},
                                    {-89.9f, 3},
                                    {90, -1},
                                    {-90, -1},
                                    {120, -1}})
        EXPECT_EQ(Defeat::NeedleZone(c.angle), c.zone) << c.angle;
    EXPECT_FLOAT_EQ(Defeat::NormalizeAngle(270), -90);
    // Two half turns too many, -540, come out as -180 and not 180: the lower end belongs to the
    // range.
    EXPECT_FLOAT_EQ(Defeat::NormalizeAngle(-540), -180);
}

TEST_F(DefeatWinTest, TheNeedleSwingsAndTheLabelFollowsItsZone) {
    Defeat& panel = Open("Defeat", 0, 1);
    ASSERT_EQ(panel.rewards.size(), 4u);
    float low = 0, high = 0;
    for (int i = 0; i < 300; ++i) { // 5 s: more than two full swings
        RunFrames(1);
        float z = NeedleAngle(panel);
        low = std::min(low, z), high = std::max(high, z);
        int zone = Defeat::NeedleZone(z);
        if (zone >= 0) {
            // Level index 0 fully destroyed is worth 100, so the label is 100 times the multiplier
            // under the needle. On a border there is no zone and the label is not checked.
            EXPECT_EQ(panel.CountText.Get()->text, TextFormat("+{0}", {int(panel.rewards[zone] * 100)}));
        }
    }
    EXPECT_GT(high, 90);
    EXPECT_LT(high, 94) << "the turn takes effect one step late";
    EXPECT_LT(low, -90);
    EXPECT_GT(low, -94);
}

TEST_F(DefeatWinTest, ClosingGrantsTheShareOfTheLevelDestroyed) {
    Game().Coin = 10;
    Defeat& panel = Open("Defeat", 2, 0.4f);
    EXPECT_FLOAT_EQ(panel.coin, 120);
    Tap(panel.CloseBtn.Get()->GetGameObject());
    EXPECT_EQ(Game().Coin.Value(), 130);
    EXPECT_EQ(Game().GetItem.Value(), "icon_Coins#120#1");
    // The result panel has left the stack by now, and the popup is the one panel on it.
    EXPECT_EQ(Panels().StackNames(), std::vector<std::string>{"Reward"});
    EXPECT_TRUE(Fight().DefeatBol.Value());
    EXPECT_EQ(ads->events.back(), (ScriptedAdProvider::Event{"Defeat", "Level", "2"}));
}

TEST_F(DefeatWinTest, AWatchedVideoPaysTheDrawnZonesMultiplier) {
    Win& panel = Open<Win>("Win", 0, 1);
    EXPECT_FALSE(Fight().DefeatBol.Value());
    Tap(panel.StartBtn.Get()->GetGameObject());
    float stopped = NeedleAngle(panel);
    RunFrames(10);
    EXPECT_FLOAT_EQ(NeedleAngle(panel), stopped) << "the button stops the needle";
    ReturnFromVideo();
    // The needle stopped at the tap, so the sector read after the payment is the one that was
    // paid.
    int expected = int(100 * panel.rewards[panel.targetSector]);
    EXPECT_EQ(Game().Coin.Value(), expected);
    EXPECT_EQ(Game().GetItem.Value(), TextFormat("icon_Coins#{0}#1", {expected}));
    EXPECT_TRUE(Logged("targetSector"));

    // Zone 0 of the template pays twice: a win of level index 0 gives 200.
    Panels().PopAll();
    RunFrames(10);
    Win& again = Open<Win>("Win", 0, 1);
    // Setting the sector by hand makes the amount independent of where the needle happens to be.
    again.targetSector = 0;
    Game().Coin = 0;
    again.DoSpinWheel();
    EXPECT_EQ(Game().Coin.Value(), 200);
}

// A fast second tap while the panel closes, or a video completion arriving after it closed,
// grants nothing more and leaves the reward popup on top.
TEST_F(DefeatWinTest, APanelGrantsOnce) {
    // Each case is a sequence of inputs on one panel. In the last one the early return pays
    // nothing, the close pays the plain 100, and the late video must add nothing to it.
    struct Case {
        const char* panel;
        std::vector<std::string> steps; // close / start: a tap within one frame; video: a watched
                                        // video returns; early: one closed early; wait: 3 frames
    };
    const Case cases[] = {
        {"Defeat", {"close", "start", "video"}},
        {"Win", {"start", "video", "close"}},
        {"Win", {"close", "wait", "close"}},
        {"Win", {"close", "wait", "start", "video"}},
        {"Defeat", {"start", "early", "close", "video"}},
    };
    for (const Case& c : cases) {
        Game().Coin = 0;
        Defeat& panel = Open(c.panel, 0, 1);
        int firstGrant = 0;
        for (const std::string& step : c.steps) {
            if (step == "close" || step == "start") {
                // Wherever the button is now, also while it shrinks away.
                glm::vec2 at =
                    CentreOf((step == "close" ? panel.CloseBtn : panel.StartBtn).Get()->GetGameObject());
                // Down and up go into the same frame, so the panel gets no extra frames to finish
                // closing between two steps.
                Input::FeedPointerDown(at);
                Input::FeedPointerUp(at);
                RunFrames(1);
            } else if (step == "wait") {
                RunFrames(3); // the close animation takes 6
            } else {
                ads->videoStatus = step == "video";
                ReturnFromVideo();
                // Set back at once, so an early step does not affect a later video.
                ads->videoStatus = true;
            }
            // Keeps the first amount that arrives; a second grant in a later step then shows as a
            // difference from it.
            if (firstGrant == 0) firstGrant = Game().Coin.Value();
        }
        // Gives the closing animation and anything still pending time to end before the total is
        // compared.
        RunFrames(20);
        std::string name = c.panel;
        for (const std::string& step : c.steps)
            name += " " + step;
        EXPECT_GT(firstGrant, 0) << name;
        EXPECT_EQ(Game().Coin.Value(), firstGrant) << name;
        EXPECT_EQ(Panels().StackNames(), std::vector<std::string>{"Reward"}) << name;
        Panels().PopAll();
        RunFrames(10);
    }
}

TEST_F(DefeatWinTest, NoVideoPaysThePlainAmountAnUnfinishedOneNothing) {
    // Index 4 is worth 500, and half of it destroyed leaves 250.
    Defeat& panel = Open("Defeat", 4, 0.5f); // 250
    ads->videoStatus = false;
    Tap(panel.StartBtn.Get()->GetGameObject());
    ReturnFromVideo();
    EXPECT_EQ(Game().Coin.Value(), 0);
    // The panel stays open after an unfinished video, so the player can still choose.
    EXPECT_EQ(Panels().StackNames(), std::vector<std::string>{"Defeat"});

    ads->rewardedReady = false;
    Tap(panel.StartBtn.Get()->GetGameObject());
    // With no video to show, the plain amount is paid at the tap, without a return of focus and
    // without a multiplier.
    EXPECT_EQ(Game().Coin.Value(), 250) << "2.5 x 100 rounds to 250";
    EXPECT_EQ(Panels().StackNames(), std::vector<std::string>{"Reward"});
}

TEST_F(DefeatWinTest, NothingDestroyedStillOpensThePopup) {
    Defeat& panel = Open("Defeat", 3, 0);
    Tap(panel.CloseBtn.Get()->GetGameObject());
    EXPECT_EQ(Game().GetItem.Value(), "icon_Coins#0#1");
    EXPECT_EQ(Panels().StackNames(), std::vector<std::string>{"Reward"});
}

TEST_F(DefeatWinTest, ASectorOutsideTheMultipliersGrantsNothing) {
    Defeat& panel = Open("Defeat", 0, 1);
    // Two multipliers leave sector 3 without an entry. The index must be checked before it is
    // used, and the panel stays open.
    panel.rewards = {2, 3};
    panel.targetSector = 3;
    panel.DoSpinWheel();
    EXPECT_EQ(Game().Coin.Value(), 0);
    EXPECT_EQ(Panels().StackNames(), std::vector<std::string>{"Defeat"});
}

TEST_F(DefeatWinTest, TheInterstitialComesHalfASecondAfterShowing) {
    Open("Defeat", 0, 1);
    RunFrames(4, 1.0f / 60); // with the settling frames 0.4 s
    EXPECT_EQ(ads->Count("ShowAds"), 0);
    // Settling takes 20 frames, or 0.33 s, and 4 more make 0.4 s. These 12 bring it to 0.6 s, past
    // the half second, and the count of 1 also rules out a repeat.
    RunFrames(12, 1.0f / 60);
    EXPECT_EQ(ads->Count("ShowAds"), 1);
}

TEST_F(DefeatWinTest, WinningTheNewestLevelUnlocksTheNext) {
    struct Case {
        int played, passed, after;
    };
    // Winning index 3 when 3 is the newest moves it to 4. Index 19 is the last and stays, and
    // replaying level 1 does not pull the progress back from 5.
    for (Case c : std::vector<Case>{{3, 3, 4}, {19, 19, 19}, {1, 5, 5}}) {
        Game().PassLevel = c.passed;
        Win& panel = Open<Win>("Win", c.played, 1);
        Tap(panel.CloseBtn.Get()->GetGameObject());
        EXPECT_EQ(Game().PassLevel.Value(), c.after) << c.played << " of " << c.passed;
        Panels().PopAll();
        RunFrames(10);
    }
}

} // namespace
} // namespace zc
