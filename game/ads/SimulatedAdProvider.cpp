// Simulated readiness, showing and focus.
#include "game/ads/SimulatedAdProvider.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace zc {
namespace {

// Keeps one ready time per kind of advertisement and covers the game with an overlay once that
// time has passed; closing the overlay restarts that kind's clock and returns focus. Init has to
// run first, since ready times start at infinity, which the clock never reaches.
constexpr float Never = std::numeric_limits<float>::infinity();

} // namespace

SimulatedAdProvider::SimulatedAdProvider(Options options)
    : options_(std::move(options)), analytics_(options_.analyticsPath) {
    readyAt_.fill(Never); // until Init starts the clocks
}

SimulatedAdProvider::~SimulatedAdProvider() {
    // The overlay's callback holds a raw this, so it must be dropped if the overlay outlives the
    // provider.
    if (AdOverlay* overlay = overlay_.Get()) overlay->Detach();
}

void SimulatedAdProvider::Init() {
    if (options_.neverReady) return;
    // With the default delay of 1, Init at 2.5 s makes all kinds ready at 3.5 s.
    readyAt_.fill(Time::UnscaledTimeSinceStart() + options_.readyDelay);
}

bool SimulatedAdProvider::Ready(Kind kind) const {
    return !overlay_ && Time::UnscaledTimeSinceStart() >= readyAt_[static_cast<size_t>(kind)];
}

bool SimulatedAdProvider::Show(Kind kind) {
    if (!Ready(kind)) return false;
    bool rewarded = kind != Kind::Interstitial;
    if (rewarded) lastVideoWatched_ = false;
    ReadyAt(kind) = Never;
    int label = kind == Kind::Interstitial ? AdOverlay::InterstitialText
                : kind == Kind::Rewarded   ? AdOverlay::RewardedText
                                           : AdOverlay::RewardedInterstitialText;
    float seconds = rewarded ? options_.rewardedSeconds : options_.interstitialSeconds;
    overlay_ = &AdOverlay::Show(label, seconds, [this, kind](bool watched) { Closed(kind, watched); });
    Scene::Current()->BroadcastFocus(false);
    return true;
}

void SimulatedAdProvider::Closed(Kind kind, bool watched) {
    if (kind != Kind::Interstitial) lastVideoWatched_ = watched;
    if (!options_.neverReady) ReadyAt(kind) = Time::UnscaledTimeSinceStart() + options_.readyDelay;
    // Cleared before the broadcast, so listeners asking about another kind are not refused because
    // of the closing overlay.
    overlay_ = nullptr;
    Scene::Current()->BroadcastFocus(true);
}

} // namespace zc
