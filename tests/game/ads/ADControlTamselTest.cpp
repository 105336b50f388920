// The bridge's request states, failures and log lines, against the scripted Android side.
#include "game/ads/ADControlTamsel.h"

#include <gtest/gtest.h>

#include "game/ads/ScriptedAdProvider.h"
#include "game/model/GameModel.h"
#include "game/tools/GameSceneFixture.h"

namespace zc {
namespace {

using Event = ScriptedAdProvider::Event;

class ADControlTamselTest : public test::GameSceneFixture {
protected:
    /// Starts a request that counts its payments and failures.
    void Request(const std::string& advertiser) {
        // The watched flag is ignored: a payment counts as soon as the completion callback runs,
        // whatever it is told.
        ADControlTamsel::Instance().ShowRewardedVideo(
            [this](bool watched, const std::string& placement) { paid.push_back(placement); },
            [this] { ++failed; }, advertiser);
    }

    // Installed by a member initializer, so the scripted provider is in place before a test body
    // makes its first request.
    ScriptedAdProvider& ads = InstallScriptedAds();
    std::vector<std::string> paid;
    int failed = 0;
};

TEST_F(ADControlTamselTest, NoReadyVideoFailsBeforeReturningAndNeverPays) {
    ads.rewardedReady = false;
    Request("Checkin");
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ads.Count("ShowRewardedAds"), 1); // asked to show anyway
    // The event is logged even though the request fails. The placement gets the suffix _NoAd, and
    // the last value is the current level index, 0 here.
    EXPECT_EQ(ads.events, (std::vector<Event>{{"Reward", "Checkin_NoAd", "0"}}));
    // A full loss and regain of focus would pay a request that had wrongly been left pending.
    scene.BroadcastFocus(false);
    scene.BroadcastFocus(true);
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(ADControlTamsel::IsVideoCompleted());
}

TEST_F(ADControlTamselTest, PaysOnceOnTheFirstRegainWithAWatchedStatus) {
    // Set before the request because the level index goes into the event, as the "4" in the next
    // check.
    Context::Interface().GetModel<GameModel>().NowLevelIndex = 4;
    Request("Reward");
    EXPECT_EQ(ads.events, (std::vector<Event>{{"Reward", "Reward_HasAd", "4"}}));
    // True as soon as the video was shown, while the payment is still outstanding.
    EXPECT_TRUE(ADControlTamsel::IsVideoCompleted());
    // An unwatched status does not use the request up: this regain pays nothing, and the same
    // request is still paid further down.
    ads.videoStatus = false;
    scene.BroadcastFocus(false);
    scene.BroadcastFocus(true);
    EXPECT_TRUE(paid.empty());
    ads.videoStatus = true;
    scene.BroadcastFocus(false); // losing focus never pays
    EXPECT_TRUE(paid.empty());
    // Two regains and one payment: the first one uses the request up, so the second finds nothing
    // pending.
    scene.BroadcastFocus(true);
    scene.BroadcastFocus(true);
    EXPECT_EQ(paid, (std::vector<std::string>{"Reward"}));
    EXPECT_EQ(failed, 0);
}

// The second request takes the place of the first, so one regain pays Revive and CardChoose never
// reaches paid.
TEST_F(ADControlTamselTest, OnlyTheLatestRequestCanBePaid) {
    Request("CardChoose");
    Request("Revive");
    scene.BroadcastFocus(true);
    EXPECT_EQ(paid, (std::vector<std::string>{"Revive"}));
}

TEST_F(ADControlTamselTest, AReadyVideoThatDidNotShowCallsNothing) {
    // Readiness stays true and only the show answers false. Neither callback runs, and no request
    // is left for the regain to pay.
    ads.showResult = false;
    Request("Shop");
    scene.BroadcastFocus(true);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(ADControlTamsel::IsVideoCompleted());
}

TEST_F(ADControlTamselTest, AFailedStatusQueryPaysThePendingRequest) {
    Request("Raffle");
    // Calls fail by name. A failed status query counts as watched, so the player is paid rather
    // than left without the reward.
    ads.failing = {"GetVideoStatus"};
    scene.BroadcastFocus(true);
    EXPECT_EQ(paid, (std::vector<std::string>{"Raffle"}));
    EXPECT_TRUE(Logged("GetVideoStatus failed"));
}

// The completion callback may start the next request: it is paid with its own placement and
// the new request stays pending.
TEST_F(ADControlTamselTest, ACallbackMayStartTheNextRequest) {
    ADControlTamsel::Instance().ShowRewardedVideo(
        [this](bool, const std::string& placement) {
            paid.push_back(placement);
            // Re-enters the bridge from inside the payment. The finished request has to be
            // released before its callback runs; clearing it afterwards would drop Second.
            Request("Second");
        },
        nullptr, "First");
    scene.BroadcastFocus(true);
    // Second became pending during the broadcast that paid First, yet it has to wait for the next
    // regain.
    EXPECT_EQ(paid, (std::vector<std::string>{"First"}));
    EXPECT_TRUE(ADControlTamsel::IsVideoCompleted());
    scene.BroadcastFocus(true);
    EXPECT_EQ(paid, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(ADControlTamselTest, TheFirstOperationCreatesTheInstanceOnce) {
    // A static query is enough to create the advertising instance; no frame has run yet.
    EXPECT_TRUE(ADControlTamsel::IsIntersReady());
    RunFrames(2); // the component's first frame finds it made
    EXPECT_TRUE(ADControlTamsel::IsRewardedReady());
    // The first query brings the three creation steps in this order and then itself. The second
    // query adds its own entry alone, so nothing was created twice.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"currentActivity", "constructor", "Init", "IsIntersReady",
                                                   "IsRewardedReady"}));
    EXPECT_TRUE(Logged("InitAds"));
}

TEST_F(ADControlTamselTest, TheComponentsFirstFrameCreatesTheInstance) {
    // Making the component does not yet create the advertising instance; the frame that follows
    // does.
    ADControlTamsel::Instance();
    RunFrames(1);
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"currentActivity", "constructor", "Init"}));
}

// After a failed creation every operation answers false (the status query true) and logs;
// the next operation tries to create the instance again.
TEST_F(ADControlTamselTest, FailedCreationFailsEveryOperationAndIsRetried) {
    struct Case {
        const char* name;
        bool (*operation)();
        // The answer expected while no instance exists. Only the status query answers true, which
        // matches paying a request whose status can't be read.
        bool onFailure;
    };
    const Case cases[] = {
        {"theNext", &ADControlTamsel::theNext, false},
        {"onGamePause", &ADControlTamsel::onGamePause, false},
        {"normalAds", &ADControlTamsel::normalAds, false},
        {"RewardedVideo", &ADControlTamsel::RewardedVideo, false},
        {"RewardedInterstitalVideo", &ADControlTamsel::RewardedInterstitalVideo, false},
        {"IsRewardedReady", &ADControlTamsel::IsRewardedReady, false},
        {"IsRewardedInterstitialReady", &ADControlTamsel::IsRewardedInterstitialReady, false},
        {"IsIntersReady", &ADControlTamsel::IsIntersReady, false},
        {"GetVideoStatus", &ADControlTamsel::GetVideoStatus, true},
    };
    ads.failing = {"constructor"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a line logged by an earlier operation can't satisfy the
        // checks.
        lines.clear();
        EXPECT_EQ(c.operation(), c.onFailure);
        EXPECT_TRUE(Logged("  init  error!constructor failed"));
        EXPECT_TRUE(Logged("the advertising instance was not created"));
    }
    // These two return nothing, so the empty event list has to show that LogLevel did not reach
    // the provider.
    ADControlTamsel::ShowBanner();
    ADControlTamsel::LogLevel("MainMenu", "Enter", "");
    EXPECT_TRUE(ads.events.empty());
    ads.failing.clear();
    EXPECT_TRUE(ADControlTamsel::IsRewardedReady());
    // Every operation made one attempt: the 9 cases, ShowBanner, LogLevel and the final query that
    // succeeds, 9 + 3 = 12.
    EXPECT_EQ(ads.Count("constructor"), static_cast<int>(std::size(cases)) + 3);
}

// A failure of Init leaves the created instance: it is used, not created again.
TEST_F(ADControlTamselTest, FailedInitKeepsTheInstance) {
    ads.failing = {"Init"};
    EXPECT_TRUE(ADControlTamsel::IsRewardedReady());
    EXPECT_TRUE(ADControlTamsel::IsIntersReady());
    EXPECT_TRUE(Logged("  init  error!Init failed"));
    // This line is logged only after an Init that succeeded, so it must be missing although the
    // instance is in use.
    EXPECT_FALSE(Logged("InitAds"));
    EXPECT_EQ(ads.Count("constructor"), 1);
}

TEST_F(ADControlTamselTest, EachOperationLogsItsLines) {
    struct Case {
        const char* name;
        // A std::function rather than a function pointer, because some operations return nothing
        // or need arguments.
        std::function<void()> operation;
        std::vector<std::string> expected;
    };
    // Creates the instance up front; otherwise the lines of the creation would land in the first
    // case.
    ADControlTamsel::InitAd();
    // These two answers appear in the expected lines: a refused show ends them in False, a ready
    // interstitial in True.
    ads.showResult = false;
    ads.interstitialReady = true;
    const Case cases[] = {
        {"theNext", [] { ADControlTamsel::theNext(); }, {"ShowAds onNextLvel"}},
        {"onGamePause", [] { ADControlTamsel::onGamePause(); }, {"ShowAds onGamePauseFalse"}},
        {"normalAds", [] { ADControlTamsel::normalAds(); }, {"ShowAds normalAdsFalse"}},
        {"RewardedVideo", [] { ADControlTamsel::RewardedVideo(); }, {"ShowRewardedAds"}},
        {"RewardedInterstitalVideo",
         [] { ADControlTamsel::RewardedInterstitalVideo(); },
         {"ShowRewardedInterstitialAds"}},
        {"IsRewardedReady", [] { ADControlTamsel::IsRewardedReady(); }, {"Show IsRewardedReady  "}},
        {"IsRewardedInterstitialReady",
         [] { ADControlTamsel::IsRewardedInterstitialReady(); },
         {"Show IsRewardedInterstitialReady  "}},
        {"IsIntersReady", [] { ADControlTamsel::IsIntersReady(); }, {"Show IsIntersReady  True"}},
        {"GetVideoStatus", [] { ADControlTamsel::GetVideoStatus(); }, {}},
        {"ShowBanner", [] { ADControlTamsel::ShowBanner(); }, {"showBanner "}},
        {"destoryBanner", [] { ADControlTamsel::destoryBanner(); }, {"destoryBanner "}},
        {"LogLevel", [] { ADControlTamsel::LogLevel("Win", "Level", "4"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        c.operation();
        // Compares the whole list, so an extra line fails as well as a missing one. Double and
        // trailing spaces count.
        EXPECT_EQ(lines, c.expected);
    }
    // LogLevel alone reaches the analytics; the other operations leave no event.
    EXPECT_EQ(ads.events, (std::vector<Event>{{"Win", "Level", "4"}}));
}

TEST_F(ADControlTamselTest, AFailingCallLogsItsMessageAndAnswersFalse) {
    ads.failing = {"ShowAds", "IsRewardedReady", "LogLevel"};
    EXPECT_FALSE(ADControlTamsel::theNext());
    EXPECT_TRUE(Logged("ShowAds failed"));
    // The failed readiness query answers false, which sends the request down the failure path. The
    // event fails too, and the failure action must still run.
    Request("EnergyShop"); // not ready as far as the game knows: the failure path
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Logged("IsRewardedReady failed"));
    EXPECT_TRUE(Logged("LogLevel failed"));
}

TEST_F(ADControlTamselTest, InstanceIsTheFirstComponentMadeOnDemand) {
    ADControlTamsel& first = ADControlTamsel::Instance();
    EXPECT_EQ(first.GetGameObject().Name(), "ADControlTamsel");
    // A second component does not take over while the first one lives.
    ADControlTamsel& second = scene.CreateGameObject("Another").AddComponent<ADControlTamsel>();
    EXPECT_EQ(&ADControlTamsel::Instance(), &first);
    scene.Destroy(&first.GetGameObject());
    scene.FlushDestroyed();
    // With the first one gone, the remaining component is found and no new one is made.
    EXPECT_EQ(&ADControlTamsel::Instance(), &second);
}

} // namespace
} // namespace zc
