// A scripted Android side for tests: the test sets readiness, what showing answers
// and the watched status, makes any method fail, and reads back every call made.
// Completion is the test's own regain of focus: scene.BroadcastFocus(true).
//
//   ScriptedAdProvider& ads = InstallScriptedAds();
//   ads.rewardedReady = false;                 // the failure path
//   ads.videoStatus = false;                   // shown, closed early: never paid
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/ads/AdProvider.h"

namespace zc {

class ScriptedAdProvider : public AdProvider {
public:
    struct Event {
        std::string name, parameter, level;
        bool operator==(const Event&) const = default;
    };

    bool rewardedReady = true;
    bool interstitialReady = true;
    bool rewardedInterstitialReady = true;
    /// What the Show... methods answer (a ready video that did not show: false).
    bool showResult = true;
    /// What GetVideoStatus answers (false: shown but closed early).
    bool videoStatus = true;
    /// Android method names ("IsRewardedReady", "constructor", "Init", "currentActivity", ...) that throw.
    std::set<std::string> failing;

    /// Every call in order, by Android method name.
    std::vector<std::string> calls;
    std::vector<Event> events;

    /// How many times this method was called.
    int Count(const std::string& method) const;

    void TakeCurrentActivity() override { Enter("currentActivity"); }
    void CreateInstance() override;
    bool HasInstance() const override { return created_; }
    void Init() override { Enter("Init"); }
    bool ShowAds(bool rewarded) override {
        Enter("ShowAds");
        return showResult;
    }
    bool ShowRewardedAds(bool rewarded) override {
        Enter("ShowRewardedAds");
        return showResult;
    }
    bool ShowRewardedInterstitialAds(bool rewarded) override {
        Enter("ShowRewardedInterstitialAds");
        return showResult;
    }
    bool IsRewardedReady() override {
        Enter("IsRewardedReady");
        return rewardedReady;
    }
    bool IsRewardedInterstitialReady() override {
        Enter("IsRewardedInterstitialReady");
        return rewardedInterstitialReady;
    }
    bool IsIntersReady() override {
        Enter("IsIntersReady");
        return interstitialReady;
    }
    void LogLevel(const std::string& name, const std::string& parameter, const std::string& level) override;
    void BannerShow() override { Enter("BannerShow"); }
    void BannerDestory() override { Enter("BannerDestory"); }
    bool GetVideoStatus() override {
        Enter("GetVideoStatus");
        return videoStatus;
    }

private:
    /// Records the call; throws AdFailure when the method is scripted to fail.
    void Enter(const std::string& method);

    bool created_ = false;
};

/// Installs a fresh scripted provider into the bridge and returns it (owned by the bridge).
ScriptedAdProvider& InstallScriptedAds();

} // namespace zc
