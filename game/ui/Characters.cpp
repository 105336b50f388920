// Hero roster: selection, prices, purchase, upgrade, choice and the hit effect.
#include "game/ui/Characters.h"

#include <cmath>
#include <string>

#include "engine/anim/SkeletonInstance.h"
#include "game/frame/StorageUtility.h"
#include "game/frame/UISystem.h"
#include "game/model/ConfigModel.h"
#include "game/model/GameModel.h"
#include "game/system/AudioSystem.h"
#include "game/tools/TextFormat.h"
#include "game/ui/LangText.h"
#include "game/ui/OnClick.h"
#include "game/ui/item/ClickImage.h"

namespace zc {

namespace {

// Runs the hero screen on top of stored values, one state and one level per hero. Init wires the
// controls once; after that a toggle turning on leads to Select, which sets index and level and
// redraws the details. Buy, Upgrade and Use act on that index, write the result to storage and
// redraw through UpdateBtnView. level must therefore be loaded for the shown hero before prices or
// stats are computed.
StorageUtility& Storage() {
    return Context::Interface().GetUtility<StorageUtility>();
}
// Saved progress lives under these keys, such as "Characters0" and "Characters_Level0", so
// changing the text would lose it.
std::string StateKey(int n) {
    return "Characters" + std::to_string(n);
}
std::string LevelKey(int n) {
    return "Characters_Level" + std::to_string(n);
}

void SetText(ComponentRef<Text>& label, const std::string& value) {
    if (Text* text = label.Get()) text->SetText(value);
}

void SetShown(ComponentRef<BasicButton>& button, bool shown) {
    if (BasicButton* b = button.Get()) b->GetGameObject().SetActive(shown);
}

void SetPriceLabel(ComponentRef<BasicButton>& button, const std::string& value) {
    if (BasicButton* b = button.Get()) {
        if (Text* label = b->GetGameObject().GetComponentInChildren<Text>(true)) label->SetText(value);
    }
}

} // namespace

int Characters::GetState(int n) {
    return Storage().GetInt(StateKey(n), 0);
}
// A level never stored reads as 0, which FirstOpening takes as the sign to write the starting
// level 1.
int Characters::GetLevel(int n) {
    return Storage().GetInt(LevelKey(n), 0);
}

void Characters::Init() {
    if (!CharacterToggles.empty()) {
        if (Toggle* first = CharacterToggles[0].Get()) {
            auto* rect = first->GetGameObject().GetComponent<RectTransform>();
            Transform* row = first->GetTransform().Parent();
            parentRect = ComponentRef<RectTransform>(row ? row->GetGameObject().GetComponent<RectTransform>()
                                                         : nullptr);
            width = rect ? rect->Size().x : 0;
            Toggle* second = CharacterToggles.size() > 1 ? CharacterToggles[1].Get() : nullptr;
            auto* secondRect = second ? second->GetGameObject().GetComponent<RectTransform>() : nullptr;
            if (rect && secondRect) {
                // The gap between neighbours: toggles at x 0 and 250 with width 200 give 50.
                // Select adds the width back to get the step per hero.
                parentSpace = secondRect->AnchoredPosition().x - rect->AnchoredPosition().x - width;
            }
        }
    }
    FirstOpening();
    OnClick(NextButton, [this] { Browse(1); });
    OnClick(LastButton, [this] { Browse(-1); });
    for (int i = 0; i < HeroCount(); ++i) {
        if (Toggle* toggle = CharacterToggles[i].Get()) {
            toggle->AddListener([this, i](bool on) {
                if (on) Select(i);
            });
        }
    }
    OnClick(UsedBtn, [this] { Use(); });
    OnClick(BuyBtn, [this] { Buy(); });
    OnClick(UpBtn, [this] { Upgrade(); });
    OnClick(CloseBtn, [this] { GetSystem<UISystem>().PopMe(); });
}

void Characters::FirstOpening() {
    StorageUtility& storage = Storage();
    // Hero 0 leaves this block in use and is never locked again, so the block does not repeat on
    // later starts. Levels are checked separately below, so a save that has states but no levels
    // still gets them.
    if (GetState(0) == Locked) {
        storage.SetInt(StateKey(0), InUse);
        GetModel<GameModel>().HeroIndex = 0;
        for (int n = 1; n < HeroCount(); ++n)
            storage.SetInt(StateKey(n), Locked);
    }
    if (GetLevel(0) == 0) {
        for (int n = 0; n < HeroCount(); ++n)
            storage.SetInt(LevelKey(n), 1);
    }
}

void Characters::OnShow() {
    ShowInFront();
    index = GetModel<GameModel>().HeroIndex;
    if (index >= 0 && index < HeroCount()) {
        if (Toggle* toggle = CharacterToggles[index].Get()) toggle->SetIsOn(true);
    }
}

void Characters::OnExit() {
    GetGameObject().SetActive(false);
}

void Characters::Browse(int step) {
    if (HeroCount() == 0) return;
    // Adding the count before the remainder keeps a step back from going negative: with 4 heroes,
    // (0 - 1 + 4) % 4 is 3, the last one.
    index = (index + step + HeroCount()) % HeroCount();
    if (Toggle* toggle = CharacterToggles[index].Get()) toggle->SetIsOn(true);
    // A running health count would go on writing the previous hero's number into the label.
    // Clearing the handle also lets ClickImage start again, as it refuses while one is set.
    if (tween) tween.Kill();
    tween = TweenHandle();
}

void Characters::Select(int i) {
    index = i;
    level = GetLevel(i);
    if (GameObject* picture = CharactersImage.Get()) {
        if (auto* skeleton = picture->GetComponent<SkeletonInstance>()) {
            skeleton->State().SetAnimation(0, "player" + std::to_string(i + 1), true);
        }
    }
    SetText(nameText, LangText(Hero(i).name));
    UpdateBtnView(i);
    if (RectTransform* row = parentRect.Get()) {
        ComponentRef<RectTransform> ref(row);
        const glm::vec2 from = row->AnchoredPosition();
        // The row slides left by one step per hero: with width 200 and gap 50, hero 2 ends at x =
        // -500. Only x is animated; y stays as it was at the start.
        const float x = -static_cast<float>(i) * (parentSpace + width);
        TweenFloat(from.x, x, 0.5f, [ref, from](float v) {
            if (RectTransform* r = ref.Get()) r->SetAnchoredPosition({v, from.y});
        }).SetTarget(row->GetGameObject().Ref());
    }
}

// Reads level as well as n, so n must be the hero whose level was loaded last.
void Characters::UpdateBtnView(int n) {
    const int state = GetState(n);
    const HeroProperty& hero = Hero(n);
    SetShown(UseBtn, state == InUse);
    SetShown(UsedBtn, state == Owned);
    SetShown(BuyBtn, state == Locked);
    SetShown(UpBtn, state != Locked);
    if (state == Locked)
        SetPriceLabel(BuyBtn, std::to_string(hero.UnlockNeedCoin));
    else
        SetPriceLabel(UpBtn, FormatNumber(hero.exp * static_cast<float>(level)));

    // Level 1 is the base without any increase: damage 10 with an increase of 2 shows 14 at level
    // 3.
    const float steps = static_cast<float>(level - 1);
    SetText(Atk, FormatNumber(hero.Damage + hero.DamageIncrease * steps));
    SetText(Atk_up, LangText(28, {hero.DamageIncrease}));
    SetText(Hp, FormatNumber(hero.Hp + hero.HpIncrease * steps));
    SetText(Hp_up, LangText(28, {hero.HpIncrease}));
    SetText(Level_Text, LangText(41, {level}));
    UpdateAll();
}

void Characters::UpdateAll() {
    for (int k = 0; k < HeroCount(); ++k) {
        Toggle* toggle = CharacterToggles[k].Get();
        if (!toggle) continue;
        const int state = GetState(k);
        if (Transform* mask = toggle->GetTransform().Find("Mask"))
            mask->GetGameObject().SetActive(state == Locked);
        if (Transform* mark = toggle->GetTransform().Find("Ison"))
            mark->GetGameObject().SetActive(state == InUse);
    }
}

void Characters::Buy() {
    GameModel& game = GetModel<GameModel>();
    const int price = Hero(index).UnlockNeedCoin;
    // Coins equal to the price are enough. With fewer, the shop opens and nothing is charged or
    // stored.
    if (game.Coin < price) {
        GetSystem<UISystem>().PushMe("Shop", 0);
        return;
    }
    game.Coin = game.Coin.Value() - price;
    Storage().SetInt(StateKey(index), Owned);
    UpdateBtnView(index);
}

void Characters::Upgrade() {
    GameModel& game = GetModel<GameModel>();
    // The cost grows with the current level: exp 50 costs 150 at level 3.
    const float cost = Hero(index).exp * static_cast<float>(level);
    if (cost > static_cast<float>(game.Coin.Value())) {
        GetSystem<UISystem>().PushMe("Shop", 0);
        return;
    }
    if (Animator* effect = UpgrandAni.Get()) effect->SetTrigger("play");
    GetSystem<AudioSystem>().OnPlayOnceSoundEffect("Upgrade");
    // The fraction is dropped from the charge but counts in the check above: a cost of 37.5 needs
    // 38 coins and takes 37.
    game.Coin = game.Coin.Value() - static_cast<int>(std::trunc(cost));
    level += 1;
    Storage().SetInt(LevelKey(index), level);
    UpdateBtnView(index);
}

void Characters::Use() {
    SetShown(UseBtn, true);
    SetShown(UsedBtn, false);
    SetShown(BuyBtn, false);
    // Every unlocked hero goes back to Owned before the chosen one is marked, so just one ends up
    // in use.
    for (int n = 0; n < HeroCount(); ++n) {
        if (GetState(n) != Locked) Storage().SetInt(StateKey(n), Owned);
    }
    Storage().SetInt(StateKey(index), InUse);
    GetModel<GameModel>().HeroIndex = index;
    UpdateBtnView(index);
}

void Characters::ClickImage() {
    // Clicks are ignored while the health count runs; its completion resets the handle and allows
    // the next hit.
    if (tween) return;
    GameObject* picture = CharactersImage.Get();
    if (SkeletonInstance* skeleton = picture ? picture->GetComponent<SkeletonInstance>() : nullptr) {
        // The index is passed as a function, so it is read when asked for and follows a change of
        // hero.
        PlayHitThenIdle(*skeleton, [this] { return index; });
    }
    Text* label = Hp.Get();
    if (!label) return;
    // Full health is taken from the label itself: a label of 120 restarts at 108 and climbs back
    // over 2 seconds.
    const float full = std::strtof(label->text.c_str(), nullptr);
    ComponentRef<Text> ref(label);
    tween = TweenFloat(0.9f * full, full, 2.0f, [ref](float v) {
        if (Text* text = ref.Get()) text->SetText(std::to_string(static_cast<int>(v)));
    });
    tween.SetTarget(GetGameObject().Ref()).OnComplete([this] { tween = TweenHandle(); });
}

// An index outside the table yields a shared default entry, so callers need no range check of
// their own.
const HeroProperty& Characters::Hero(int n) const {
    const std::vector<HeroProperty>& heroes = GetModel<ConfigModel>().HeroPropertysData;
    static const HeroProperty none;
    return n >= 0 && n < static_cast<int>(heroes.size()) ? heroes[n] : none;
}

} // namespace zc
