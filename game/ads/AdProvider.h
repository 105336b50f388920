// The Android side of advertising and analytics as the bridge sees it: the
// methods of the Android advertising class, one virtual per method. Any call may
// throw AdFailure (or any std::exception); ADControlTamsel catches each one.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zc {

/// A failed call into the Android side; what() is the message the bridge logs.
class AdFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AdProvider {
public:
    virtual ~AdProvider() = default;

    // The steps of the bridge's InitAd, in order.
    /// Takes the current activity from the platform's player class.
    virtual void TakeCurrentActivity() = 0;
    /// Creates the advertising instance (the class's constructor, no arguments).
    virtual void CreateInstance() = 0;
    /// The instance exists (created, even when its Init failed).
    virtual bool HasInstance() const = 0;
    /// The instance's "Init" with the current activity.
    virtual void Init() = 0;

    // Instance methods; the bridge calls them only once the instance exists.
    /// "ShowAds": an interstitial; true when shown.
    virtual bool ShowAds(bool rewarded) = 0;
    /// "ShowRewardedAds": a rewarded video; true when shown.
    virtual bool ShowRewardedAds(bool rewarded) = 0;
    /// "ShowRewardedInterstitialAds": a rewarded interstitial; true when shown.
    virtual bool ShowRewardedInterstitialAds(bool rewarded) = 0;
    virtual bool IsRewardedReady() = 0;
    virtual bool IsRewardedInterstitialReady() = 0;
    virtual bool IsIntersReady() = 0;
    /// "LogLevel": one analytics event.
    virtual void LogLevel(const std::string& name, const std::string& parameter,
                          const std::string& level) = 0;
    virtual void BannerShow() = 0;
    virtual void BannerDestory() = 0;

    /// The class's static "GetVideoStatus": the last rewarded video was watched to its end.
    virtual bool GetVideoStatus() = 0;
};

/// The stand-in where there is no Android side: every query answers false, nothing shows.
class NullAdProvider : public AdProvider {
public:
    void TakeCurrentActivity() override {}
    void CreateInstance() override { created_ = true; }
    bool HasInstance() const override { return created_; }
    void Init() override {}
    bool ShowAds(bool) override { return false; }
    bool ShowRewardedAds(bool) override { return false; }
    bool ShowRewardedInterstitialAds(bool) override { return false; }
    bool IsRewardedReady() override { return false; }
    bool IsRewardedInterstitialReady() override { return false; }
    bool IsIntersReady() override { return false; }
    void LogLevel(const std::string&, const std::string&, const std::string&) override {}
    void BannerShow() override {}
    void BannerDestory() override {}
    bool GetVideoStatus() override { return false; }

private:
    bool created_ = false;
};

/// The provider the app's --ads option names: "ready" (simulated, ready one second after start and
/// after each showing), "never" (simulated, never ready) or "broken" (every call fails). Analytics
/// events go to savesFolder/analytics.jsonl when savesFolder is not empty. Unknown modes: "ready".
std::unique_ptr<AdProvider> MakeAdProvider(std::string_view mode, const std::string& savesFolder);

} // namespace zc
