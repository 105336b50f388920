// The upgrade card panel.
#include "game/ui/card/CardChoose.h"

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Tween.h"
#include "game/battle/feedback/Feedback.h"
#include "game/frame/UISystem.h"
#include "game/model/ConfigModel.h"
#include "game/model/FightModel.h"
#include "game/system/AudioSystem.h"
#include "game/system/RewardBonusManager.h"
#include "game/tools/TextFormat.h"
#include "game/ui/reward/PanelAds.h"

namespace zc {
namespace {

// Deals three upgrade cards while the game stands still and applies one or all of them. DealCards
// draws table entries and rolls each into a kept option holding its texts and an action; the cards
// show these options, and Choose and GetAll later run the actions. Replacing deals again over the
// same options. The remaining counts live in FightModel, and RefreshButtons must follow each
// change to them so that labels and visibility agree.
constexpr int GetAllTextId = 8;
constexpr int ReplaceTextId = 10;

void SetShown(BasicButton* button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

} // namespace

void CardChoose::Init() {
    std::array<CardItem*, 3> cards = Cards();
    for (int k = 0; k < 3; ++k) {
        // k is captured by value, since the loop variable is gone by the time of a click. Choose
        // counts from 1 and subtracts it again when indexing the options.
        if (cards[k]) cards[k]->AddListener([this, k] { Choose(k + 1); });
    }
    if (BasicButton* all = getallBtn.Get()) all->AddListener([this] { RequestGetAll(); });
    if (BasicButton* replace = replaceBtn.Get()) replace->AddListener([this] { RequestReplace(); });
}

void CardChoose::OnShow() {
    // Stops scaled time while the player chooses. OnExit writes 1 rather than the earlier scale,
    // so a different speed set before the panel opened is not restored.
    Time::SetTimeScale(0);
    ShowInFront();
    TurnOn_Animation();
    DealCards();
    RefreshButtons();
}

void CardChoose::OnExit() {
    Time::SetTimeScale(1);
    TurnOff_Animation();
}

void CardChoose::Update() {
    if (Input::GetKeyDown(Key::Space)) Replace();
}

void CardChoose::DealCards() {
    std::array<const RewardBonusData*, 3> drawn = GetSystem<RewardBonusManager>().GetRandomRewardBonus();
    std::array<WeaponOption*, 3> options = Options();
    // The options are rolled before any card is set up, because the cards are filled from them
    // below. The manager must deliver three non-null entries; they are dereferenced unchecked.
    for (int k = 0; k < 3; ++k)
        RollOption(*drawn[k], *options[k]);
    std::array<CardItem*, 3> cards = Cards();
    feedback::CardDealt();
    for (int k = 0; k < 3; ++k) {
        if (!cards[k]) continue;
        Transform& transform = cards[k]->GetTransform();
        cards[k]->GetGameObject().SetActive(true);
        transform.SetLocalScale(glm::vec3(1, 0, 1));
        // The card grows from zero height to full size. The time scale is 0 while the panel is
        // open, so SetUpdate(true) is needed for the tween to advance.
        TweenScale(transform, glm::vec3(1), GrowSeconds[k]).SetEase(Ease::OutBack).SetUpdate(true);
        cards[k]->Init(*options[k]);
    }
}

WeaponOption CardChoose::RandomUpgradeWeapon(const RewardBonusData& entry) {
    WeaponOption option;
    RollOption(entry, option);
    return option;
}

void CardChoose::RollOption(const RewardBonusData& entry, WeaponOption& out) {
    // Written over the kept option and its buffers; the action names the table's entry (the
    // bonus table outlives every deal) rather than copying its function.
    const std::function<void(int)>* apply = &entry.UAction;
    out.Icon.assign(entry.Ico);
    out.TypeName.assign(entry.TypeName);
    // An entry without values has no tier to roll: it gets a fixed background, its text goes in
    // unformatted, and its action receives 0.
    if (entry.Values.empty()) {
        out.Bg.assign("buff_bg3");
        out.content.assign(entry.Content);
        out.action = [apply] { (*apply)(0); };
        return;
    }
    // One roll decides both the background and the strength, so the frame always matches the value
    // shown. The value is copied into the action, as the local is gone when the card is clicked.
    int tier = FakeRandom(entry.Values);
    int value = entry.Values[tier];
    TextFormatInto(out.Bg, "buff_bg{0}", {tier});
    TextFormatInto(out.content, entry.Content, {value});
    out.action = [apply, value] { (*apply)(value); };
}

// Picks an index into values with the weights in rasda, which outlives the call. An index beyond
// values falls back to 1, so a non-empty list needs at least two entries.
int CardChoose::FakeRandom(const std::vector<int>& values) {
    // Stretches a weight list that is too short by splitting its third weight. With three weights
    // and five values, n is 3: the third is removed and three shares of it are appended, making
    // five. The change stays for later calls, and a list already long enough is left alone.
    if (rasda.size() < values.size() && rasda.size() > 2) {
        int taken = rasda[2];
        int n = int(values.size()) - int(rasda.size()) + 1;
        rasda.erase(rasda.begin() + 2);
        for (int i = 0; i < n; ++i)
            rasda.push_back(taken / n);
    }
    // Summed afresh because the integer split can drop a remainder: 10 split three ways gives 3 +
    // 3 + 3 = 9, and the roll has to fit the new total.
    int total = 0;
    for (int w : rasda)
        total += w;
    // Starting at 1 gives each weight exactly its share. With weights 50, 30 and 20, a roll of 50
    // picks index 0, while 51 to 80 pick index 1; a weight of 0 is never picked.
    int r = Random::Range(1, total + 1);
    int sum = 0;
    for (size_t i = 0; i < rasda.size(); ++i) {
        sum += rasda[i];
        if (sum >= r) return i < values.size() ? int(i) : 1;
    }
    return 1;
}

void CardChoose::Choose(int k) {
    // An empty std::function throws when called, hence the test. The effect is applied before the
    // panel closes and time runs again.
    if (const auto& action = Options()[k - 1]->action) action();
    GetSystem<AudioSystem>().OnPlaySoundEffect("BuffClick");
    GetSystem<UISystem>().PopMe();
}

void CardChoose::RequestGetAll() {
    ShowRewardedFor(*this, &CardChoose::GetAll, &CardChoose::Failed, "CardChoose");
}

void CardChoose::GetAll(bool, const std::string&) {
    for (WeaponOption* option : Options()) {
        // Runs the same kept actions a single click would, so the player gets exactly the values
        // on the three cards.
        if (option->action) option->action();
    }
    FightModel& fight = GetModel<FightModel>();
    fight.CheckAllCount = fight.CheckAllCount.Value() - 1;
    RefreshButtons();
    GetSystem<UISystem>().PopMe();
}

void CardChoose::RequestReplace() {
    if (GetModel<FightModel>().RefreshCount.Value() <= 3)
        ShowRewardedFor(*this, &CardChoose::Replace, &CardChoose::Failed, "CardChoose");
}

void CardChoose::Replace(bool, const std::string&) {
    FightModel& fight = GetModel<FightModel>();
    fight.RefreshCount = fight.RefreshCount.Value() - 1;
    DealCards();
    RefreshButtons();
}

void CardChoose::Failed() {
    ShowAdFailedNotice();
}

void CardChoose::RefreshButtons() {
    FightModel& fight = GetModel<FightModel>();
    const ConfigModel& config = GetModel<ConfigModel>();
    int checkAll = fight.CheckAllCount.Value();
    int refresh = fight.RefreshCount.Value();
    // At zero the button is hidden below, so its label is left as it was.
    if (checkAll > 0 && getallText.Get()) {
        TextFormatInto(getAllLabel_, config.LangView(GetAllTextId).value_or(""), {checkAll});
        getallText.Get()->SetText(getAllLabel_);
    }
    SetShown(getallBtn.Get(), checkAll > 0);
    SetShown(replaceBtn.Get(), refresh > 0);
    if (refresh <= 3) {
        if (GameObject* mark = replaceBtn_Image.Get()) mark->SetActive(true);
        if (replaceText.Get()) {
            // The label buffer is a member and is written over on each refresh; a missing language
            // text formats as an empty label.
            TextFormatInto(replaceLabel_, config.LangView(ReplaceTextId).value_or(""), {refresh});
            replaceText.Get()->SetText(replaceLabel_);
        }
    }
}

std::array<CardItem*, 3> CardChoose::Cards() const {
    return {card_1Btn.Get(), card_2Btn.Get(), card_3Btn.Get()};
}

// Pointers to the members themselves, in the order of Cards(), so that index k means the same slot
// in both and DealCards writes straight into the kept options.
std::array<WeaponOption*, 3> CardChoose::Options() {
    return {&card_1BtnAction, &card_2BtnAction, &card_3BtnAction};
}

} // namespace zc
