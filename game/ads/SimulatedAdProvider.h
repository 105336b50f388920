// The Android side simulated for desktop, web and the headless sim: videos and
// interstitials become ready a second after start and after each showing, and
// showing one covers the screen with an AdOverlay while the game has no focus.
#pragma once

#include <array>
#include <string>

#include "game/ads/AdOverlay.h"
#include "game/ads/AdProvider.h"
#include "game/ads/AnalyticsLog.h"

namespace zc {

class SimulatedAdProvider : public AdProvider {
public:
    struct Options {
        bool neverReady = false;
        /// JSON-lines file for analytics events; empty: log lines only.
        std::string analyticsPath;
        float readyDelay = 1;      // seconds of real time after start and after each showing
        float rewardedSeconds = 5; // countdown of rewarded videos and rewarded interstitials
        float interstitialSeconds = 3;
    };

    explicit SimulatedAdProvider(Options options);
    ~SimulatedAdProvider() override;

    void TakeCurrentActivity() override {}
    void CreateInstance() override { created_ = true; }
    bool HasInstance() const override { return created_; }
    /// Starts the readiness clocks.
    void Init() override;
    bool ShowAds(bool rewarded) override { return Show(Kind::Interstitial); }
    bool ShowRewardedAds(bool rewarded) override { return Show(Kind::Rewarded); }
    bool ShowRewardedInterstitialAds(bool rewarded) override { return Show(Kind::RewardedInterstitial); }
    bool IsRewardedReady() override { return Ready(Kind::Rewarded); }
    bool IsRewardedInterstitialReady() override { return Ready(Kind::RewardedInterstitial); }
    bool IsIntersReady() override { return Ready(Kind::Interstitial); }
    void LogLevel(const std::string& name, const std::string& parameter, const std::string& level) override {
        analytics_.Write(name, parameter, level);
    }
    void BannerShow() override { banner_ = true; }
    void BannerDestory() override { banner_ = false; }
    bool GetVideoStatus() override { return lastVideoWatched_; }

    /// The overlay showing now, or null.
    AdOverlay* Overlay() const { return overlay_.Get(); }
    bool BannerShown() const { return banner_; }

private:
    enum class Kind { Interstitial, Rewarded, RewardedInterstitial, Count };

    bool Ready(Kind kind) const;
    /// Shows the overlay and takes the focus; false when not ready or another one shows.
    bool Show(Kind kind);
    void Closed(Kind kind, bool watched);
    float& ReadyAt(Kind kind) { return readyAt_[static_cast<size_t>(kind)]; }

    Options options_;
    AnalyticsLog analytics_;
    bool created_ = false;
    bool banner_ = false;
    bool lastVideoWatched_ = false;
    std::array<float, static_cast<size_t>(Kind::Count)> readyAt_{};
    ComponentRef<AdOverlay> overlay_;
};

} // namespace zc
