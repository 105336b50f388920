// The advertising bridge: process-wide state, one guarded call per operation.
#include "game/ads/ADControlTamsel.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/model/GameModel.h"

namespace zc {
namespace {

// Forwards advertising and analytics calls to a replaceable AdProvider. One process-wide
// BridgeState holds the provider, the component in use and the latest rewarded request. Provider
// operations run through Guarded, which creates the provider's instance on demand, catches
// exceptions and answers a fallback. A rewarded video takes two steps: ShowRewardedVideo stores
// the action and raises isVideoCompleted once the video is reported shown, then OnApplicationFocus
// pays it if the provider says it was watched. The flag thus means that a payment is pending, not
// that the video has ended.
struct BridgeState {
    std::unique_ptr<AdProvider> provider = std::make_unique<NullAdProvider>();
    ComponentRef<ADControlTamsel> instance;
    ADControlTamsel::CompleteAction videoCompleteAction;
    std::string videoAdvertiser;
    bool isVideoCompleted = false;
};

BridgeState& State() {
    // Built on the first call, so code that runs early still finds it constructed. The provider
    // starts as a NullAdProvider and UseProvider replaces null with one, so callers dereference it
    // without a check.
    static BridgeState state;
    return state;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

/// Runs InitAd, then the one call on the instance; a failure is logged and answers onFailure.
template <class Fn> bool Guarded(Fn&& call, bool onFailure = false) {
    // Returns at once when the instance exists. After a failed creation, the next operation
    // therefore tries again.
    ADControlTamsel::InitAd();
    try {
        AdProvider& provider = *State().provider;
        // InitAd logs its failures without passing them on, so a missing instance is turned into
        // an exception here and ends in the same fallback as a failed call.
        if (!provider.HasInstance()) throw AdFailure("the advertising instance was not created");
        return call(provider);
    } catch (const std::exception& failure) {
        Log::Warning("%s", failure.what());
    } catch (...) {
        Log::Warning("unknown failure of the advertising side");
    }
    return onFailure;
}

} // namespace

ADControlTamsel& ADControlTamsel::Instance() {
    // The reference reads as null once the component is gone, which leads to the search and then
    // to a new object.
    if (ADControlTamsel* existing = State().instance.Get()) return *existing;
    Scene* scene = Scene::Current();
    ZC_ASSERT(scene, "ADControlTamsel::Instance needs a scene: create the Scene first");
    // The instance went with its object: another bridge of the scene takes over.
    if (auto* other = scene->FindObjectOfType<ADControlTamsel>(true)) {
        // Recorded here because that component's Awake may have run while another one held the
        // place, and Awake does not replace a live instance.
        State().instance = ComponentRef<ADControlTamsel>(other);
        return *other;
    }
    // Awake records the new component in State, so nothing is stored here.
    return scene->CreateGameObject("ADControlTamsel").AddComponent<ADControlTamsel>();
}

void ADControlTamsel::UseProvider(std::unique_ptr<AdProvider> provider) {
    BridgeState& state = State();
    state.provider = provider ? std::move(provider) : std::make_unique<NullAdProvider>();
    // A request made with the old provider must not be paid by the new one; with the flag down,
    // OnApplicationFocus does nothing.
    state.videoCompleteAction = nullptr;
    state.videoAdvertiser.clear();
    state.isVideoCompleted = false;
}

AdProvider& ADControlTamsel::Provider() {
    return *State().provider;
}

void ADControlTamsel::InitAd() {
    AdProvider& provider = *State().provider;
    if (provider.HasInstance()) return;
    try {
        // A step that throws skips the ones after it and the "InitAds" line; the failure is logged
        // and InitAd still returns normally.
        provider.TakeCurrentActivity();
        provider.CreateInstance();
        provider.Init();
        Log::Info("InitAds");
    } catch (const std::exception& failure) {
        Log::Warning("  init  error!%s", failure.what());
    } catch (...) {
        Log::Warning("  init  error!unknown failure");
    }
}

bool ADControlTamsel::theNext() {
    Log::Info("ShowAds onNextLvel");
    return Guarded([](AdProvider& p) { return p.ShowAds(false); });
}

bool ADControlTamsel::onGamePause() {
    bool shown = Guarded([](AdProvider& p) { return p.ShowAds(false); });
    Log::Info("ShowAds onGamePause%s", BoolText(shown));
    return shown;
}

bool ADControlTamsel::normalAds() {
    bool shown = Guarded([](AdProvider& p) { return p.ShowAds(false); });
    Log::Info("ShowAds normalAds%s", BoolText(shown));
    return shown;
}

bool ADControlTamsel::RewardedVideo() {
    return Guarded([](AdProvider& p) {
        bool shown = p.ShowRewardedAds(true);
        // Reached only if the provider did not throw, whether or not it reported a video shown.
        Log::Info("ShowRewardedAds");
        return shown;
    });
}

bool ADControlTamsel::RewardedInterstitalVideo() {
    return Guarded([](AdProvider& p) {
        bool shown = p.ShowRewardedInterstitialAds(true);
        Log::Info("ShowRewardedInterstitialAds");
        return shown;
    });
}

bool ADControlTamsel::IsRewardedReady() {
    Log::Info("Show IsRewardedReady  ");
    return Guarded([](AdProvider& p) { return p.IsRewardedReady(); });
}

bool ADControlTamsel::IsRewardedInterstitialReady() {
    Log::Info("Show IsRewardedInterstitialReady  ");
    return Guarded([](AdProvider& p) { return p.IsRewardedInterstitialReady(); });
}

bool ADControlTamsel::IsIntersReady() {
    return Guarded([](AdProvider& p) {
        bool ready = p.IsIntersReady();
        Log::Info("Show IsIntersReady  %s", BoolText(ready));
        return ready;
    });
}

bool ADControlTamsel::GetVideoStatus() {
    // The fallback is true so that a failing query does not cost the player the reward for a video
    // already shown.
    return Guarded([](AdProvider& p) { return p.GetVideoStatus(); }, true);
}

void ADControlTamsel::ShowBanner() {
    // Guarded expects a bool, so the callback returns true; nobody reads the answer.
    Guarded([](AdProvider& p) {
        p.BannerShow();
        Log::Info("showBanner ");
        return true;
    });
}

void ADControlTamsel::destoryBanner() {
    Guarded([](AdProvider& p) {
        p.BannerDestory();
        Log::Info("destoryBanner ");
        return true;
    });
}

void ADControlTamsel::LogLevel(const std::string& name, const std::string& parameter,
                               const std::string& level) {
    Guarded([&](AdProvider& p) {
        p.LogLevel(name, parameter, level);
        return true;
    });
}

void ADControlTamsel::ShowRewardedVideo(CompleteAction completeAction, std::function<void()> failAction,
                                        const std::string& advertiser) {
    BridgeState& state = State();
    // Replaces an earlier request that is still unpaid: its action is dropped and its flag lowered
    // before the provider is asked anything.
    state.videoCompleteAction = std::move(completeAction);
    state.videoAdvertiser = advertiser;
    state.isVideoCompleted = false;
    if (IsRewardedReady()) {
        LogLevel("Reward", advertiser + "_HasAd", LevelText());
        // The flag is set after the call: a provider that takes focus inside the call must not
        // be paid by a focus change that happens before the video has been reported shown.
        if (RewardedVideo()) state.isVideoCompleted = true;
        return;
    }
    // With no video ready the request is still passed on, but its answer is not used and the flag
    // stays down, so the caller gets failAction and no payment.
    LogLevel("Reward", advertiser + "_NoAd", LevelText());
    RewardedVideo();
    if (failAction) failAction();
}

bool ADControlTamsel::IsVideoCompleted() {
    return State().isVideoCompleted;
}

void ADControlTamsel::Awake() {
    // The first live bridge keeps the place; a later one takes it only after that one is gone.
    if (!State().instance) State().instance = ComponentRef<ADControlTamsel>(this);
}

void ADControlTamsel::Start() {
    InitAd();
}

void ADControlTamsel::OnApplicationFocus(bool hasFocus) {
    BridgeState& state = State();
    // The flag is tested before GetVideoStatus, whose true on failure would otherwise pay on an
    // ordinary return to the game. If the video was not watched, the flag stays up and the next
    // regain of focus asks again.
    if (!hasFocus || !state.isVideoCompleted || !GetVideoStatus()) return;
    // Lowered before the action runs, so one video is paid once and a request started inside the
    // action can raise the flag for itself.
    state.isVideoCompleted = false;
    // Copies: the action may start the next request, which replaces the stored ones.
    CompleteAction action = state.videoCompleteAction;
    std::string advertiser = state.videoAdvertiser;
    if (action) action(true, advertiser);
}

std::string ADControlTamsel::LevelText() {
    return std::to_string(Context::Interface().GetModel<GameModel>().NowLevelIndex.Value());
}

} // namespace zc
