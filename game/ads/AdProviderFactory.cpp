// The provider the app's --ads option picks, and the one whose every call fails.
#include <filesystem>

#include "game/ads/AdProvider.h"
#include "game/ads/SimulatedAdProvider.h"

namespace zc {
namespace {

/// "--ads broken": every call throws, as an Android side that is missing or crashing would.
class BrokenAdProvider : public AdProvider {
public:
    void TakeCurrentActivity() override { Fail(); }
    void CreateInstance() override { Fail(); }
    bool HasInstance() const override { return false; }
    void Init() override { Fail(); }
    bool ShowAds(bool) override { return Fail(); }
    bool ShowRewardedAds(bool) override { return Fail(); }
    bool ShowRewardedInterstitialAds(bool) override { return Fail(); }
    bool IsRewardedReady() override { return Fail(); }
    bool IsRewardedInterstitialReady() override { return Fail(); }
    bool IsIntersReady() override { return Fail(); }
    void LogLevel(const std::string&, const std::string&, const std::string&) override { Fail(); }
    void BannerShow() override { Fail(); }
    void BannerDestory() override { Fail(); }
    bool GetVideoStatus() override { return Fail(); }

private:
    static bool Fail() { throw AdFailure("the advertising side is broken (--ads broken)"); }
};

} // namespace

std::unique_ptr<AdProvider> MakeAdProvider(std::string_view mode, const std::string& savesFolder) {
    if (mode == "broken") return std::make_unique<BrokenAdProvider>();
    SimulatedAdProvider::Options options;
    options.neverReady = mode == "never";
    if (!savesFolder.empty())
        options.analyticsPath = (std::filesystem::path(savesFolder) / "analytics.jsonl").string();
    return std::make_unique<SimulatedAdProvider>(std::move(options));
}

} // namespace zc
