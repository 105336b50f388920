// The campaign's player: taps the main menu, the check-in, the roster and the shops as a player
// would, plays each battle with the autoplay bot, and leaves the game while stamina is short.
#include "apps/sim/SimCampaign.h"

#include <chrono>
#include <memory>

#include "apps/common/AppOptions.h"
#include "apps/common/GameApp.h"
#include "apps/sim/SimAutoplay.h"
#include "apps/sim/SimPlay.h"
#include "apps/sim/SimSpending.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Transform.h"
#include "game/ads/AdOverlay.h"
#include "game/frame/Clock.h"
#include "game/frame/Context.h"
#include "game/frame/StorageUtility.h"
#include "game/frame/UISystem.h"
#include "game/model/ConfigModel.h"
#include "game/model/GameModel.h"
#include "game/ui/Characters.h"
#include "game/ui/Checkin.h"
#include "game/ui/EnergyShop.h"
#include "game/ui/LevelEntry.h"
#include "game/ui/MainMenu.h"
#include "game/ui/TopMessage.h"
#include "game/ui/reward/Reward.h"

namespace zc {

namespace {

/// Frames given to a video to come up after its button was tapped.
constexpr int VideoFrames = 30;
/// Taps on the roster's arrow before the player gives up finding a hero (a roster of that many heroes).
constexpr int BrowseTaps = 32;
/// Tries of the stamina video before the player waits instead.
constexpr int StaminaVideoTries = 3;

// Looked up at every call, because Launch resets the Context and a reference kept across a
// relaunch may not outlive it.
GameModel& Game() {
    return Context::Interface().GetModel<GameModel>();
}

int Coins() {
    return Game().Coin.Value();
}

// Plays one campaign as a loop of attempts: sign in, spend, enter, battle. When stamina is short
// the game is torn down, the clock moved on and a new GameApp launched, so anything that must
// outlast a wait lives in this class, the clock or the installed Prefs.
class CampaignPlayer {
public:
    CampaignPlayer(const CampaignDef& def, const AppOptions& options) : def_(def), options_(options) {}

    bool Run(CampaignRun& run, std::string& error);

private:
    bool Launch(std::string& error);
    void Leave();
    /// Moves the simulated clock on by one frame.
    void PassFrame();
    /// Steps one frame of the game and the clock.
    void Frame();
    void Look();
    bool Tap(const GameObject* target);
    bool Tap(const ComponentRef<BasicButton>& button);
    /// Taps a video offer and watches the video to its end; false when the button is not shown.
    bool Watch(const ComponentRef<BasicButton>& offer);
    void CloseReward();
    void SignIn(CampaignLevel& record);
    void Spend(CampaignLevel& record);
    bool Buy(Characters& roster, const Purchase& purchase);
    /// Taps Start; true when a battle began, false when stamina was short (the energy shop was closed).
    bool Enter();
    void Battle(CampaignLevel& record);
    bool WaitForStamina(std::string& error);
    bool Ads() const { return def_.profile == CampaignProfile::Ads; }

    CampaignDef def_;
    // A copy, as Run fills in the seed and start time and Launch clears them again.
    AppOptions options_;
    // Null between Leave and the next Launch; nothing may tap or step frames in that gap.
    std::unique_ptr<GameApp> app_;
    Finger finger_;
    double unpassed_ = 0; ///< frame time not yet moved onto the clock (it moves in whole seconds)
    int battles_ = 0;
};

bool CampaignPlayer::Launch(std::string& error) {
    Context::ResetForTests();
    app_ = std::make_unique<GameApp>();
    if (!app_->Start(options_, true, error)) return false;
    // Seed and clock are set at the first launch only; later launches go on from them.
    options_.seed.reset();
    // Left set, it would put the clock back to the campaign's start on a relaunch and undo the
    // wait that led to it.
    options_.now.reset();
    OpenStartPanels(*app_);
    return true;
}

void CampaignPlayer::Leave() {
    app_->Shutdown();
    app_.reset();
}

// Carries the fraction over, so no time is lost to rounding: at 1.01 the clock moves 1 second and
// 0.01 stays for later frames.
void CampaignPlayer::PassFrame() {
    unpassed_ += PlayFrameTime;
    if (unpassed_ < 1) return;
    auto whole = static_cast<int64_t>(unpassed_);
    Clock::Advance(whole);
    unpassed_ -= static_cast<double>(whole);
}

void CampaignPlayer::Frame() {
    app_->Frame(PlayFrameTime);
    PassFrame();
}

void CampaignPlayer::Look() {
    for (int i = 0; i < LookFrames; ++i)
        Frame();
}

// True says only that the tap was made, not that the game acted on it, so callers check the top
// panel, coins or hero afterwards. The point is read after Look, as a panel may still move in
// those frames, and press and release each get a frame of their own.
bool CampaignPlayer::Tap(const GameObject* target) {
    Look();
    std::optional<glm::vec2> point = ButtonPoint(target);
    if (!point) return false;
    finger_.Tap(*point);
    Frame();
    finger_.FinishTap();
    Frame();
    return true;
}

bool CampaignPlayer::Tap(const ComponentRef<BasicButton>& button) {
    const BasicButton* target = button.Get();
    return target && Tap(&target->GetGameObject());
}

// True means the offer was tapped, even if no video came up within VideoFrames; callers look at
// the top panel to see what it brought.
bool CampaignPlayer::Watch(const ComponentRef<BasicButton>& offer) {
    if (!Tap(offer)) return false;
    for (int i = 0; i < VideoFrames && !ShownAd(); ++i)
        Frame();
    // Asks for the ad afresh each round, since the closing tap may remove it; if it is still
    // shown, the tap is repeated.
    while (const AdOverlay* ad = ShownAd()) {
        if (ad->Remaining() <= 0)
            Tap(app_->GetScene().Find("AdOverlay/CloseBtn"));
        else
            Frame();
    }
    return true;
}

// Does nothing unless the popup is on top, so it can be called after any step that might pay out.
void CampaignPlayer::CloseReward() {
    if (TopPanel() != "Reward") return;
    if (auto* popup = OpenPanel<Reward>("Reward")) Tap(popup->CloseBtn);
}

void CampaignPlayer::SignIn(CampaignLevel& record) {
    auto* menu = OpenPanel<MainMenu>("MainMenu");
    const BasicButton* button = menu ? menu->CheckinBtn.Get() : nullptr;
    const Transform* dot = button ? button->GetTransform().Find("RedPoint") : nullptr;
    if (!dot || !dot->GetGameObject().ActiveSelf()) return; // signed today
    // Earnings are taken as the difference in coins, so a doubled and a plain reward are counted
    // the same way.
    const int before = Coins();
    if (!Tap(menu->CheckinBtn)) return;
    auto* panel = OpenPanel<Checkin>("Checkin");
    if (!panel) return;
    if (Ads()) Watch(panel->DoubleCheckButton);
    // The plain button is for the free profile, or for a video that left the check-in on top; a
    // reward popup already covering the panel skips it.
    if (TopPanel() == "Checkin") Tap(panel->CheckButton);
    CloseReward();
    if (TopPanel() == "Checkin") Tap(panel->CloseButton);
    record.coinsEarned += Coins() - before;
}

bool CampaignPlayer::Buy(Characters& roster, const Purchase& purchase) {
    for (int taps = 0; roster.index != purchase.hero && taps < BrowseTaps; ++taps)
        Tap(roster.NextButton);
    // The arrow can run out of taps, and the buttons act on the hero shown, so a wrong hero must
    // not be bought or upgraded.
    if (roster.index != purchase.hero) return false;
    switch (purchase.kind) {
    case Purchase::Upgrade:
        return Tap(roster.UpBtn);
    case Purchase::Buy:
        // A new hero is put to use at once; the second tap is made only if the first found its
        // button.
        return Tap(roster.BuyBtn) && Tap(roster.UsedBtn);
    case Purchase::Use:
        return Tap(roster.UsedBtn);
    case Purchase::None:
        break;
    }
    return false;
}

// Asks ThriftyChoice again after each purchase, since coins, levels and the hero in use have
// changed, and opens the roster only once there is something to pay for.
void CampaignPlayer::Spend(CampaignLevel& record) {
    const std::vector<HeroProperty>& heroes = Context::Interface().GetModel<ConfigModel>().HeroPropertysData;
    Characters* roster = nullptr;
    while (true) {
        const int inUse = Game().HeroIndex.Value();
        std::vector<HeroStanding> standing;
        for (int n = 0; n < static_cast<int>(heroes.size()); ++n)
            standing.push_back({n == inUse ? static_cast<int>(Characters::InUse) : Characters::GetState(n),
                                std::max(1, Characters::GetLevel(n))});
        Purchase next = ThriftyChoice(heroes, standing, inUse);
        // With 300 coins and a choice costing 500 it stops here, without looking for something
        // cheaper.
        if (next.kind == Purchase::None || next.cost > Coins()) break; // saves for it
        if (!roster) {
            auto* menu = OpenPanel<MainMenu>("MainMenu");
            if (!menu || !Tap(menu->CharactersBtn) || !(roster = OpenPanel<Characters>("Characters"))) return;
        }
        const int before = Coins();
        const int levelBefore = Characters::GetLevel(next.hero), heroBefore = Game().HeroIndex.Value();
        if (!Buy(*roster, next)) break;
        record.coinsSpent += before - Coins();
        // A made tap does not prove a purchase. If coins, hero in use and level all stayed the
        // same, the next round would choose the same thing again and the loop would not end.
        bool changed = Coins() != before || Game().HeroIndex.Value() != heroBefore ||
                       Characters::GetLevel(next.hero) != levelBefore;
        if (!changed || TopPanel() != "Characters") break; // the roster did not take it
    }
    if (roster && TopPanel() == "Characters") Tap(roster->CloseBtn);
}

bool CampaignPlayer::Enter() {
    auto* menu = OpenPanel<MainMenu>("MainMenu");
    if (!menu || !Tap(menu->StartGameBtn)) return false;
    if (TopPanel() != "EnergyShop") return true;
    auto* shop = OpenPanel<EnergyShop>("EnergyShop");
    // The free profile skips this loop and goes straight to closing the shop.
    for (int tries = 0; Ads() && shop && tries < StaminaVideoTries; ++tries) {
        Watch(shop->IGA_StaminaBarBtn);
        if (TopPanel() == "Reward") break;
    }
    CloseReward();
    if (shop && TopPanel() == "EnergyShop") Tap(shop->CloseBtn);
    // Taps Start again only when the stamina now covers a battle; otherwise the caller has to
    // wait.
    return Game().StaminaBar.Value() >= LevelEntry::StaminaCost && Enter();
}

void CampaignPlayer::Battle(CampaignLevel& record) {
    const int hero = Game().HeroIndex.Value();
    PlayDef def{.level = Game().NowLevelIndex.Value(),
                .hero = hero,
                .revives = Ads(),
                .ads = Ads(),
                .heroLevel = std::max(1, Characters::GetLevel(hero)),
                .seed = def_.seed};
    Autoplay bot(*app_, def);
    // The bot steps the battle itself, so only the clock is moved here; going through Frame would
    // step the game twice.
    while (bot.Step())
        PassFrame();
    nlohmann::json result = bot.Result();
    ++battles_;
    record.attempts += 1;
    // Minutes add up over lost attempts too, while winMinutes holds the winning battle alone: a 90
    // s loss and a 120 s win give 3.5 and 2.
    record.minutes += result["seconds"].get<float>() / 60;
    record.coinsEarned += result["coins"].get<int>();
    record.hero = hero;
    record.heroLevel = def.heroLevel;
    record.won = result["result"] == "win";
    if (record.won) record.winMinutes = result["seconds"].get<float>() / 60;
}

bool CampaignPlayer::WaitForStamina(std::string& error) {
    // Away until the stamina for one battle has come back: the game counts the time since the
    // last stamina change when it starts again.
    const int missing = LevelEntry::StaminaCost - Game().StaminaBar.Value();
    // With no known change the full recovery time is waited.
    const int64_t since = Game().SecondsSinceStaminaChange().value_or(0);
    // If 2 units were missing at 600 s each and 100 s had passed, this gives 2 * 600 - 100 + 1 =
    // 1101 s, one second past the recovery. The lower bound keeps the clock moving forward.
    const int64_t away =
        std::max<int64_t>(1, missing * static_cast<int64_t>(TopMessage::RecoverySeconds) - since + 1);
    // The game must be down before the clock moves, as the time away is credited when it starts
    // again.
    Leave();
    Clock::Advance(away);
    return Launch(error);
}

bool CampaignPlayer::Run(CampaignRun& run, std::string& error) {
    const auto wallStart = std::chrono::steady_clock::now();
    options_.seed = def_.seed;
    // A start time given in the options wins over the campaign's own.
    options_.now = options_.now.value_or(def_.start);
    // Starts the campaign from empty preferences held in memory. Installed once, before the first
    // Launch, so that relaunches find the progress made so far.
    Prefs::Install(std::make_unique<MemoryPrefs>());
    if (!Launch(error)) return false;
    // Read after Launch, which sets the simulated clock.
    const int64_t start = Clock::NowInstant();
    run = CampaignRun{.profile = def_.profile, .seed = def_.seed};
    // Makes a record for each level up to the current one, at most def_.levels: at level index 2
    // of 20 these are 0, 1 and 2. The loop below works on the last record, so def_.levels must be
    // at least 1.
    while (static_cast<int>(run.levels.size()) <= Game().NowLevelIndex.Value() &&
           static_cast<int>(run.levels.size()) < def_.levels)
        run.levels.push_back({.level = static_cast<int>(run.levels.size())});
    while (true) {
        CampaignLevel& record = run.levels.back();
        SignIn(record);
        Spend(record);
        if (!Enter()) {
            if (!WaitForStamina(error)) return false;
            // Back to the same record, but through sign-in and spending again, as the wait may
            // have reached a new day. Waiting does not count as an attempt.
            continue;
        }
        Battle(record);
        if (record.won) {
            if (static_cast<int>(run.levels.size()) >= def_.levels) break;
            run.levels.push_back({.level = Game().NowLevelIndex.Value()});
        } else if (record.attempts >= def_.maxAttempts) {
            break;
        }
    }
    run.battles = battles_;
    for (const CampaignLevel& level : run.levels)
        run.minutes += level.minutes;
    // Simulated days from the first launch, waits included, whereas run.minutes counts battles
    // only; 129600 s make 1.5 days.
    run.days = static_cast<double>(Clock::NowInstant() - start) / 86400.0;
    Leave();
    // Last use of the simulated clock is behind us: the days are taken and the game is shut down.
    Clock::ClearNow();
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return true;
}

} // namespace

const char* ProfileName(CampaignProfile profile) {
    return profile == CampaignProfile::Ads ? "ads" : "free";
}

bool PlayCampaign(const CampaignDef& def, const AppOptions& options, CampaignRun& run, std::string& error) {
    CampaignPlayer player(def, options);
    return player.Run(run, error);
}

} // namespace zc
