// Advertising served by a web portal: readiness and showing go to the portal, and while
// its advertisement covers the game the game has no focus; the portal's hand-back gives
// focus back, which is when the bridge pays a watched rewarded video.
#pragma once

#include <memory>

#include "game/ads/AdPortal.h"
#include "game/ads/AdProvider.h"
#include "game/ads/AnalyticsLog.h"

namespace zc {

class PortalAdProvider : public AdProvider {
public:
    explicit PortalAdProvider(std::unique_ptr<AdPortal> portal) : portal_(std::move(portal)) {}

    void TakeCurrentActivity() override {}
    void CreateInstance() override { created_ = true; }
    bool HasInstance() const override { return created_; }
    void Init() override {}
    bool ShowAds(bool) override { return Show(PortalAd::Interstitial); }
    bool ShowRewardedAds(bool) override { return Show(PortalAd::Rewarded); }
    bool ShowRewardedInterstitialAds(bool) override { return Show(PortalAd::RewardedInterstitial); }
    bool IsRewardedReady() override { return Ready(PortalAd::Rewarded); }
    bool IsRewardedInterstitialReady() override { return Ready(PortalAd::RewardedInterstitial); }
    bool IsIntersReady() override { return Ready(PortalAd::Interstitial); }
    void LogLevel(const std::string& name, const std::string& parameter, const std::string& level) override;
    void BannerShow() override { portal_->SetBanner(true); }
    void BannerDestory() override { portal_->SetBanner(false); }
    bool GetVideoStatus() override { return state_->lastVideoWatched; }

    /// An advertisement of the portal covers the game now.
    bool Showing() const { return state_->showing; }

private:
    /// Held by the pending hand-back too, which may come after this provider was replaced.
    struct State {
        bool showing = false;
        bool lastVideoWatched = false;
    };

    /// Nothing is ready while one shows: the portal shows one at a time.
    bool Ready(PortalAd kind) { return !state_->showing && portal_->IsReady(kind); }
    bool Show(PortalAd kind);

    std::unique_ptr<AdPortal> portal_;
    AnalyticsLog analytics_; // log lines, as on every platform without the Android side
    bool created_ = false;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace zc
