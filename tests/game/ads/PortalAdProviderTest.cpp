// Advertising served by a page's portal, through the real bridge in a real scene: the
// portal decides readiness, its hand-back gives focus back and pays what was watched.
#include "game/ads/PortalAdProvider.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "game/ads/ADControlTamsel.h"
#include "game/tools/GameSceneFixture.h"
#include "tests/game/ads/FocusProbe.h"

namespace zc {
namespace {

/// A portal whose answers the test sets; a shown advertisement waits until the test hands it back.
struct FakePortal : AdPortal {
    // One answer for every kind of advertisement; Show does not look at it, so a refusal has to be
    // set separately.
    bool ready = true;
    bool refuse = false;
    std::set<PortalAd> failing; // kinds whose calls throw
    std::vector<std::string> events;
    // The callback of the advertisement now showing; empty while none is.
    std::function<void(bool)> pending;

    bool IsReady(PortalAd kind) override {
        if (failing.count(kind)) throw AdFailure("portal down");
        return ready;
    }
    bool Show(PortalAd kind, std::function<void(bool)> closed) override {
        // Throws before anything is stored, so a failed show leaves nothing to hand back.
        if (failing.count(kind)) throw AdFailure("portal down");
        if (refuse) return false;
        pending = std::move(closed);
        return true;
    }
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& level) override {
        events.push_back(name + " " + parameter + " " + level);
    }
    void SetBanner(bool) override {}
};

// Puts a fake portal behind the real provider and bridge. Request starts a rewarded video, the
// portal keeps its closing callback, and HandBack runs it as the page would. The provider then
// gives focus back to the scene, which makes the bridge pay, while the probe records each focus
// change.
class PortalAdProviderTest : public test::GameSceneFixture {
protected:
    PortalAdProviderTest() {
        auto owned = std::make_unique<FakePortal>();
        // Taken before the move, since the provider owns the portal from then on. The pointer is
        // good only while that provider exists.
        portal = owned.get();
        ADControlTamsel::UseProvider(std::make_unique<PortalAdProvider>(std::move(owned)));
        ADControlTamsel::Instance();
        // The bridge's first frame creates the advertising instance, so its creation doesn't mix
        // with what a test checks.
        RunFrames(1);
    }
    void Request() {
        ADControlTamsel::Instance().ShowRewardedVideo(
            [this](bool, const std::string& p) { paid.push_back(p); }, [this] { ++failed; }, "Revive");
    }
    void HandBack(bool watched) {
        // A failed ASSERT leaves only this helper; the test goes on after it.
        ASSERT_TRUE(portal->pending) << "nothing is showing";
        // Emptied before the call, so that an advertisement started from inside the callback could
        // store its own.
        auto closed = std::exchange(portal->pending, nullptr);
        closed(watched);
    }

    FakePortal* portal = nullptr;
    // Created before the constructor body installs the provider, so the probe misses no focus
    // change the provider causes.
    test::FocusProbe& focus = scene.CreateGameObject("Probe").AddComponent<test::FocusProbe>();
    std::vector<std::string> paid;
    int failed = 0;
};

TEST_F(PortalAdProviderTest, AWatchedVideoIsPaidOnceWhenThePortalHandsBack) {
    // Both passes use the same provider. The second one also shows that a hand-back makes room for
    // the next advertisement.
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "skipped");
        paid.clear();
        focus.changes.clear();
        Request();
        EXPECT_EQ(focus.changes, (std::vector<bool>{false})) << "the advertisement covers the game";
        // The portal itself still answers ready; the provider refuses because its advertisement is
        // open.
        EXPECT_FALSE(ADControlTamsel::IsRewardedReady()) << "one advertisement at a time";
        EXPECT_FALSE(ADControlTamsel::theNext());
        HandBack(watched);
        // One loss and one regain, both from the provider: the test has broadcast nothing so far
        // in this pass.
        EXPECT_EQ(focus.changes, (std::vector<bool>{false, true}));
        EXPECT_EQ(paid, watched ? std::vector<std::string>{"Revive"} : std::vector<std::string>{});
        scene.BroadcastFocus(false);
        scene.BroadcastFocus(true); // the page's own focus coming back later pays nothing more
        EXPECT_EQ(paid.size(), watched ? 1u : 0u);
    }
    EXPECT_EQ(failed, 0);
    // Not cleared between the passes: both requests were logged as having an advertisement, at
    // level 0.
    EXPECT_EQ(portal->events, (std::vector<std::string>{"Reward Revive_HasAd 0", "Reward Revive_HasAd 0"}));
}

TEST_F(PortalAdProviderTest, NotReadyRefusedOrFailingTakesTheFailurePath) {
    struct Case {
        const char* name;
        bool ready, refuse, failing;
        // The failure action depends on readiness. A portal that throws counts as not ready and
        // gives 1, while a refused show comes after a good answer and gives 0.
        int failed; // failure actions run
    } cases[] = {
        {"not ready", false, false, false, 1},
        {"ready but refused", true, true, false, 0}, // the bridge's rule: shown or not, no failure action
        {"portal throws", true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The portal is shared by the cases, so each one sets all three switches.
        portal->ready = c.ready;
        portal->refuse = c.refuse;
        portal->failing = c.failing ? std::set<PortalAd>{PortalAd::Rewarded} : std::set<PortalAd>{};
        failed = 0;
        focus.changes.clear();
        Request();
        EXPECT_EQ(failed, c.failed);
        // The provider may take focus away only once the portal has accepted the show.
        EXPECT_TRUE(focus.changes.empty()) << "nothing covered the game";
        EXPECT_FALSE(portal->pending);
        // A regain would pay a request that had wrongly stayed pending.
        scene.BroadcastFocus(true);
        EXPECT_TRUE(paid.empty());
    }
}

TEST_F(PortalAdProviderTest, AHandBackAfterTheProviderWasReplacedIsIgnored) {
    Request();
    // Kept outside the portal, which belongs to the provider being replaced. The callback outlives
    // both and must do nothing when it runs late.
    auto closed = std::exchange(portal->pending, nullptr);
    ADControlTamsel::UseProvider(std::make_unique<NullAdProvider>());
    // Drops the loss of focus caused by the request, so only the late hand-back is judged.
    focus.changes.clear();
    closed(true);
    EXPECT_TRUE(focus.changes.empty());
    EXPECT_TRUE(paid.empty());
}

} // namespace
} // namespace zc
