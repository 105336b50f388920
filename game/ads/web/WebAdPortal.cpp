// Calls into window.zindlecrawlAds; its promises come back through zc_portal_closed.
#include "game/ads/web/WebAdPortal.h"

#include <map>

#include <emscripten/emscripten.h>

#include "game/ads/AdProvider.h"

// JavaScript inside: clang-format would break its operators.
// clang-format off
EM_JS(int, ZcPortalPresent, (), {
    return typeof window.zindlecrawlAds == 'object' && window.zindlecrawlAds !== null ? 1 : 0;
});

// The portal's method for a kind and an action ("ready" or "show"); a rewarded interstitial falls
// back to the rewarded video's methods when the portal has none of its own.
EM_JS(void, ZcPortalInstallHelpers, (), {
    if (Module.zcPortalMethod) return;
    Module.zcPortalMethod = function(kind, action) {
        var ads = window.zindlecrawlAds;
        var names = action == 'ready'
                        ? ['isInterstitialReady', 'isRewardedReady', 'isRewardedInterstitialReady']
                        : ['showInterstitial', 'showRewarded', 'showRewardedInterstitial'];
        var name = names[kind];
        if (kind == 2 && typeof ads[name] != 'function') name = names[1];
        if (typeof ads[name] != 'function') throw new Error('window.zindlecrawlAds has no ' + name + '()');
        return function() { return ads[name](); };
    };
});

// 1 ready, 0 not ready, -1 the portal failed (reported on the console).
EM_JS(int, ZcPortalReady, (int kind), {
    try {
        return Module.zcPortalMethod(kind, 'ready')() ? 1 : 0;
    } catch (e) {
        console.warn('zindlecrawlAds: ' + e);
        return -1;
    }
});

// 1 showing (its promise settles later with watched or not), 0 refused, -1 the portal failed.
EM_JS(int, ZcPortalShow, (int kind, int token), {
    var result;
    try {
        result = Module.zcPortalMethod(kind, 'show')();
    } catch (e) {
        console.warn('zindlecrawlAds: ' + e);
        return -1;
    }
    if (result === false) return 0;
    var closed = function(watched) { Module['_zc_portal_closed'](token, watched === true ? 1 : 0); };
    Promise.resolve(result).then(closed, function(e) {
        console.warn('zindlecrawlAds: the advertisement failed: ' + e);
        closed(false);
    });
    return 1;
});

// Optional methods: logEvent(name, parameter, level), showBanner(), hideBanner(). -1 when one failed.
EM_JS(int, ZcPortalCall, (const char* method, const char* a, const char* b, const char* c), {
    var ads = window.zindlecrawlAds;
    var name = UTF8ToString(method);
    if (typeof ads[name] != 'function') return 0;
    try {
        ads[name](UTF8ToString(a), UTF8ToString(b), UTF8ToString(c));
        return 0;
    } catch (e) {
        console.warn('zindlecrawlAds.' + name + ': ' + e);
        return -1;
    }
});
// clang-format on

namespace zc {
namespace {

/// Hand-backs waiting for their promise, by token.
std::map<int, std::function<void(bool)>>& Pending() {
    static std::map<int, std::function<void(bool)>> pending;
    return pending;
}

class WebAdPortal : public AdPortal {
public:
    WebAdPortal() { ZcPortalInstallHelpers(); }

    bool IsReady(PortalAd kind) override {
        int ready = ZcPortalReady(static_cast<int>(kind));
        if (ready < 0) throw AdFailure("the portal's readiness query failed");
        return ready == 1;
    }
    bool Show(PortalAd kind, std::function<void(bool)> closed) override {
        static int nextToken = 1;
        int token = nextToken++;
        int shown = ZcPortalShow(static_cast<int>(kind), token);
        if (shown < 0) throw AdFailure("the portal could not show an advertisement");
        if (shown == 1) Pending()[token] = std::move(closed);
        return shown == 1;
    }
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& level) override {
        Call("logEvent", name, parameter, level);
    }
    void SetBanner(bool shown) override { Call(shown ? "showBanner" : "hideBanner"); }

private:
    static void Call(const char* method, const std::string& a = {}, const std::string& b = {},
                     const std::string& c = {}) {
        if (ZcPortalCall(method, a.c_str(), b.c_str(), c.c_str()) < 0)
            throw AdFailure(std::string("the portal's ") + method + " failed");
    }
};

} // namespace

bool WebAdPortalPresent() {
    return ZcPortalPresent() == 1;
}

std::unique_ptr<AdPortal> MakeWebAdPortal() {
    return std::make_unique<WebAdPortal>();
}

} // namespace zc

extern "C" {

/// The portal's promise for a shown advertisement settled: watched 1 when a rewarded one was seen to its end.
EMSCRIPTEN_KEEPALIVE void zc_portal_closed(int token, int watched) {
    auto& pending = zc::Pending();
    auto found = pending.find(token);
    if (found == pending.end()) return;
    std::function<void(bool)> closed = std::move(found->second);
    pending.erase(found);
    closed(watched == 1);
}

} // extern "C"
