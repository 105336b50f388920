// A page-supplied advertising service (a web portal hosting the game): what the portal
// provider needs from it. The browser's implementation talks to window.zindlecrawlAds;
// tests use a fake. Any call may throw AdFailure; the bridge logs it and answers false.
#pragma once

#include <functional>
#include <string>

namespace zc {

enum class PortalAd { Interstitial, Rewarded, RewardedInterstitial };

class AdPortal {
public:
    virtual ~AdPortal() = default;

    virtual bool IsReady(PortalAd kind) = 0;
    /// Asks the portal to show one; false when it refused at once. Otherwise closed(watched) is called
    /// once, later (never inside Show), when the portal hands the screen back (watched: a rewarded one was
    /// seen to its end).
    virtual bool Show(PortalAd kind, std::function<void(bool watched)> closed) = 0;
    /// One analytics event, for portals that collect them.
    virtual void LogEvent(const std::string& name, const std::string& parameter,
                          const std::string& level) = 0;
    virtual void SetBanner(bool shown) = 0;
};

} // namespace zc
