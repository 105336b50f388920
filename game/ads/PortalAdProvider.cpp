// Portal readiness, showing and the focus hand-back.
#include "game/ads/PortalAdProvider.h"

#include "engine/scene/Scene.h"

namespace zc {

// Hands a showing to the portal and brackets it with focus loss and focus return; the hand-back
// comes later, through state shared with this provider.
bool PortalAdProvider::Show(PortalAd kind) {
    if (!Ready(kind)) return false;
    bool rewarded = kind != PortalAd::Interstitial;
    if (rewarded) state_->lastVideoWatched = false;
    std::weak_ptr<State> weak = state_;
    bool shown = portal_->Show(kind, [weak, rewarded](bool watched) {
        std::shared_ptr<State> state = weak.lock();
        if (!state || !state->showing) return; // replaced meanwhile, or a second hand-back: nobody to pay
        // Stored before the focus broadcast, because whoever reacts to regained focus may ask for
        // the status.
        if (rewarded) state->lastVideoWatched = watched;
        state->showing = false;
        if (Scene* scene = Scene::Current()) scene->BroadcastFocus(true);
    });
    if (!shown) return false;
    // Set only once the portal accepts, so a refusal or a throw leaves the game free to ask again.
    state_->showing = true;
    if (Scene* scene = Scene::Current()) scene->BroadcastFocus(false);
    return true;
}

void PortalAdProvider::LogLevel(const std::string& name, const std::string& parameter,
                                const std::string& level) {
    analytics_.Write(name, parameter, level);
    portal_->LogEvent(name, parameter, level);
}

} // namespace zc
