// The simulated Android side in a real scene: readiness timing, the overlay with its
// countdown on real time, focus, the --ads modes and the analytics file.
#include "game/ads/SimulatedAdProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ads/ADControlTamsel.h"
#include "game/tools/GameSceneFixture.h"
#include "tests/game/ads/FocusProbe.h"

namespace zc {
namespace {

// Runs the simulated provider behind the real bridge. Use installs it in one of its modes, Wait
// lets real time pass in frames, Request starts a rewarded video and a tap on the overlay's close
// button ends it. Closing gives focus back, and that is the moment the bridge pays a watched
// video.
class SimulatedAdProviderTest : public test::GameSceneFixture {
protected:
    void Use(std::string_view mode, const std::string& saves = {}) {
        ADControlTamsel::UseProvider(MakeAdProvider(mode, saves));
        ADControlTamsel::Instance();
        RunFrames(1); // the bridge's first frame creates the instance and starts the clocks
    }
    void Request() {
        ADControlTamsel::Instance().ShowRewardedVideo(
            [this](bool, const std::string& p) { paid.push_back(p); }, [this] { ++failed; }, "Shop");
    }
    /// Real time passes in frames of 0.1 s.
    void Wait(float seconds) { RunFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
    // Looked up anew on each call, as every showing has its own overlay; null means that no
    // overlay is open.
    GameObject* CloseButton() const { return scene.Find("AdOverlay/CloseBtn"); }

    test::FocusProbe& focus = scene.CreateGameObject("Probe").AddComponent<test::FocusProbe>();
    std::vector<std::string> paid;
    int failed = 0;
};

TEST_F(SimulatedAdProviderTest, ReadyASecondAfterStartAndAfterEachShowing) {
    Use("ready");
    EXPECT_FALSE(ADControlTamsel::IsRewardedReady());
    EXPECT_FALSE(ADControlTamsel::IsIntersReady());
    // 8 frames of 0.1 s are still short of the second; the 3 frames further down bring the total
    // to 1.1 s.
    Wait(0.8f);
    EXPECT_FALSE(ADControlTamsel::IsRewardedReady());
    Wait(0.3f);
    EXPECT_TRUE(ADControlTamsel::IsRewardedReady());
    EXPECT_TRUE(ADControlTamsel::IsIntersReady());
    EXPECT_TRUE(ADControlTamsel::theNext());
    EXPECT_FALSE(ADControlTamsel::IsRewardedReady()) << "one overlay at a time";
    // 32 frames let the countdown of the interstitial run out before the tap.
    Wait(3.2f);
    Tap(*CloseButton());
    // The second counts from the closing, not from the showing: by now 4 s have passed since the
    // overlay opened, and it is still not ready.
    Wait(0.8f);
    EXPECT_FALSE(ADControlTamsel::IsIntersReady());
    Wait(0.3f);
    EXPECT_TRUE(ADControlTamsel::IsIntersReady());
}

TEST_F(SimulatedAdProviderTest, AVideoWatchedToItsEndIsPaidOnClose) {
    Use("ready");
    Wait(1.1f);
    Request();
    // Stops the test here if no overlay opened, since the tap below dereferences the button.
    ASSERT_NE(CloseButton(), nullptr);
    EXPECT_EQ(focus.changes, (std::vector<bool>{false}));
    // 52 frames, enough for the whole rewarded countdown.
    Wait(5.2f);
    EXPECT_TRUE(paid.empty()) << "paid only when the overlay closes";
    Tap(*CloseButton());
    // Paid within the tap itself: closing broadcasts the regain and the bridge answers it at once.
    EXPECT_EQ(paid, (std::vector<std::string>{"Shop"}));
    EXPECT_EQ(focus.changes, (std::vector<bool>{false, true}));
    // The overlay object is only checked for after one more frame, not right after the tap.
    RunFrames(1);
    EXPECT_EQ(scene.Find("AdOverlay"), nullptr);
}

TEST_F(SimulatedAdProviderTest, AVideoClosedEarlyIsNotWatched) {
    Use("ready");
    Wait(1.1f);
    Request();
    // 20 frames, well inside the countdown that the test above waits out with 52.
    Wait(2);
    Tap(*CloseButton());
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(ADControlTamsel::GetVideoStatus());
    // A video that was shown but not finished is neither paid nor failed.
    EXPECT_EQ(failed, 0);
}

// The card panel stops time while it offers a video: the countdown runs on real time anyway.
TEST_F(SimulatedAdProviderTest, TheCountdownRunsWhileTimeIsStopped) {
    Use("ready");
    Wait(1.1f);
    // Stopped only after the provider became ready, so the countdown alone has to cope with a time
    // scale of 0.
    Time::SetTimeScale(0);
    Request();
    Wait(5.2f);
    Tap(*CloseButton());
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(SimulatedAdProviderTest, TheOverlayCoversBothCanvasesAndTakesThePointer) {
    Use("ready");
    Wait(1.1f);
    Request();
    GameObject& overlay = *scene.Find("AdOverlay");
    // Has to lie above both of the game's canvases.
    EXPECT_GT(overlay.GetComponent<Canvas>()->sortingOrder, 1);
    // The sorted list ends with the topmost canvas.
    EXPECT_EQ(Canvas::Sorted().back(), overlay.GetComponent<Canvas>());
    // A point of the game's top canvas far from the close button hits the overlay's backdrop.
    GameObject* hit = ui->Raycast({100, 1800});
    ASSERT_NE(hit, nullptr);
    // The backdrop is a direct child of the overlay, so its parent tells that the overlay took the
    // pointer and not the game below.
    EXPECT_EQ(hit->GetTransform().Parent(), &overlay.GetTransform());
}

TEST_F(SimulatedAdProviderTest, NeverModeIsNeverReadyAndTakesTheFailurePath) {
    Use("never");
    // Ten times the second that the ready mode needs.
    Wait(10);
    EXPECT_FALSE(ADControlTamsel::IsRewardedReady());
    EXPECT_FALSE(ADControlTamsel::IsIntersReady());
    EXPECT_FALSE(ADControlTamsel::theNext());
    Request();
    EXPECT_EQ(failed, 1);
    // Neither the interstitial nor the request may have opened an overlay.
    EXPECT_EQ(CloseButton(), nullptr);
    EXPECT_TRUE(focus.changes.empty());
}

TEST_F(SimulatedAdProviderTest, BrokenModeFailsEveryCallAndLogsIt) {
    Use("broken");
    Wait(1.1f);
    // Use already ran a frame in which the creation failed and was logged. Clearing makes the
    // check below prove that the next operation tried again.
    lines.clear();
    EXPECT_FALSE(ADControlTamsel::IsRewardedReady());
    // A status that can't be read counts as watched.
    EXPECT_TRUE(ADControlTamsel::GetVideoStatus());
    EXPECT_TRUE(Logged("  init  error!the advertising side is broken"));
    Request();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(CloseButton(), nullptr);
}

TEST_F(SimulatedAdProviderTest, AnalyticsEventsAreAppendedAsJsonLines) {
    // The process id keeps test processes running at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("zc_analytics_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Use("ready", folder.string());
    // Logged before the wait, so the time of the second event must be at least 1 s.
    ADControlTamsel::LogLevel("MainMenu", "Enter", "");
    Wait(1.1f);
    Request();
    // Read while the provider is still installed, so every event must have reached the file when
    // it was logged.
    std::ifstream file(folder / "analytics.jsonl");
    std::vector<nlohmann::json> events;
    // Each line is a document of its own; parse throws on an incomplete one, which fails the test.
    for (std::string line; std::getline(file, line);)
        events.push_back(nlohmann::json::parse(line));
    // Guards the indexing below.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "MainMenu");
    EXPECT_EQ(events[0]["parameter"], "Enter");
    EXPECT_EQ(events[1]["parameter"], "Shop_HasAd");
    EXPECT_GE(events[1]["time"].get<float>(), 1.0f);
    EXPECT_TRUE(Logged("Analytics MainMenu Enter"));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace zc
