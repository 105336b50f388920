// The revive offer on its real template: the stopped battle, the decline button after
// three real seconds, the revive with its shield, the failure path and declining.
#include "game/ui/outcome/Resurgence.h"

#include "tests/game/ui/OutcomeFixture.h"

namespace zc {
namespace {

class ResurgenceTest : public test::OutcomeFixture {
protected:
    Resurgence& Open() {
        Resurgence* panel = Push<Resurgence>("Resurgence", 0);
        EXPECT_NE(panel, nullptr);
        Settle();
        return *panel;
    }
};

TEST_F(ResurgenceTest, DeclineShowsAfterThreeRealSecondsAndStays) {
    Fight().ReviveCount = 2;
    Resurgence& panel = Open();
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(panel.CountText.Get()->text, "Revive\n(<size=70%>2/3</size>)");
    EXPECT_EQ(ads->Count("ShowAds"), 1) << "the interstitial on opening";
    RunFrames(26, 0.1f); // with the settling frames 2.9 s of real time, none of battle time
    EXPECT_FALSE(Shown(panel.Closebtn.Get()));
    RunFrames(2, 0.1f);
    EXPECT_TRUE(Shown(panel.Closebtn.Get()));
    RunFrames(100, 0.1f);
    EXPECT_TRUE(Shown(panel.Closebtn.Get()));
}

TEST_F(ResurgenceTest, AWatchedVideoRevivesBehindAShield) {
    Fight().ReviveCount = 3;
    Fight().Hp = 0;
    Resurgence& panel = Open();
    Tap(panel.ResurgenceBtn.Get()->GetGameObject());
    EXPECT_EQ(Fight().ReviveCount.Value(), 3) << "not before the video completes";
    ReturnFromVideo();
    EXPECT_EQ(Fight().ReviveCount.Value(), 2);
    EXPECT_FLOAT_EQ(Fight().Hp.Value(), Player().Hp());
    EXPECT_FLOAT_EQ(Fight().PAGEUP.Value(), 5);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(Panels().StackNames().empty());
}

TEST_F(ResurgenceTest, NoVideoRevealsTheDeclineButtonAtOnce) {
    ads->rewardedReady = false;
    Resurgence& panel = Open();
    Tap(panel.ResurgenceBtn.Get()->GetGameObject());
    EXPECT_TRUE(Shown(panel.Closebtn.Get()));
    EXPECT_EQ(Panels().StackNames(), std::vector<std::string>{"Resurgence"});
}

// One answer per showing: a second tap on revive asks for one video, and a video that
// completes after the decline revives nobody.
TEST_F(ResurgenceTest, OneAnswerPerShowing) {
    Fight().Hp = 0;
    Resurgence& panel = Open();
    glm::vec2 revive = CentreOf(panel.ResurgenceBtn.Get()->GetGameObject());
    for (int tap = 0; tap < 2; ++tap) {
        Input::FeedPointerDown(revive);
        Input::FeedPointerUp(revive);
        RunFrames(1);
    }
    ReturnFromVideo();
    EXPECT_EQ(Fight().ReviveCount.Value(), 2);

    Fight().Hp = 0;
    Open();
    Tap(panel.ResurgenceBtn.Get()->GetGameObject());
    ads->videoStatus = false; // closed early: the request keeps waiting
    ReturnFromVideo();
    RunFrames(40, 0.1f);
    Tap(panel.Closebtn.Get()->GetGameObject());
    std::vector<std::string> defeated = Panels().StackNames();
    EXPECT_EQ(defeated.back(), "Defeat");
    ads->videoStatus = true;
    ReturnFromVideo();
    EXPECT_EQ(Fight().ReviveCount.Value(), 2);
    EXPECT_FLOAT_EQ(Fight().Hp.Value(), 0);
    EXPECT_EQ(Panels().StackNames(), defeated);
}

TEST_F(ResurgenceTest, DecliningEndsTheBattleWithTheDefeatPanel) {
    GameObject& level = scene.CreateGameObject("Level0");
    Fight().LevelGameObject = level.Ref();
    Resurgence& panel = Open();
    RunFrames(40, 0.1f);
    Tap(panel.Closebtn.Get()->GetGameObject());
    EXPECT_EQ(Time::TimeScale(), 1);
    std::vector<std::string> stack = Panels().StackNames();
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back(), "Defeat");
    RunFrames(1);
    EXPECT_EQ(Fight().LevelGameObject.Value().Get(), nullptr);
}

} // namespace
} // namespace zc
