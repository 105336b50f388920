// The game's bridge to the Android advertising and analytics class: interstitials,
// rewarded videos, readiness queries and analytics events, each call caught and
// logged on failure, and rewarded videos paid when the application regains focus.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/ads/AdProvider.h"
#include "game/frame/BaseController.h"

namespace zc {

class ADControlTamsel : public BaseController {
public:
    /// Paid with true and the placement text once a shown rewarded video was watched.
    using CompleteAction = std::function<void(bool, const std::string&)>;

    /// The component callers use: the first one created, else another of the scene, else one made
    /// on a new object "ADControlTamsel".
    static ADControlTamsel& Instance();
    /// Installs the Android side (the app does this once at start; tests per case). Forgets the
    /// previous provider's instance and any rewarded request in progress.
    static void UseProvider(std::unique_ptr<AdProvider> provider);
    static AdProvider& Provider();

    /// Creates the Android instance unless it exists; logs "InitAds" or the failure.
    static void InitAd();
    /// An interstitial between levels.
    static bool theNext();
    static bool onGamePause();
    static bool normalAds();
    static bool RewardedVideo();
    static bool RewardedInterstitalVideo();
    static bool IsRewardedReady();
    static bool IsRewardedInterstitialReady();
    static bool IsIntersReady();
    /// True when the last rewarded video was watched; also true when the query fails.
    static bool GetVideoStatus();
    static void ShowBanner();
    static void destoryBanner();
    static void LogLevel(const std::string& name, const std::string& parameter, const std::string& level);

    /// Shows a rewarded video for the placement advertiser. With none ready, failAction runs before
    /// this returns; otherwise completeAction is paid on a later regain of focus, if watched.
    void ShowRewardedVideo(CompleteAction completeAction, std::function<void()> failAction,
                           const std::string& advertiser);
    /// A shown rewarded video awaits its completion.
    static bool IsVideoCompleted();

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    /// The current level index in decimal, for analytics.
    static std::string LevelText();
};

} // namespace zc
