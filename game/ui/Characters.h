// The hero roster: browse the heroes in a sliding row of toggles, buy locked ones, level up
// owned ones and choose the hero that fights; stored per hero as "Characters{n}" (0 locked,
// 1 in use, 2 owned) and "Characters_Level{n}".
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frame/BaseUI.h"
#include "game/frame/BasicButton.h"

namespace zc {

struct HeroProperty;

class Characters : public BaseUI {
public:
    enum State { Locked = 0, InUse = 1, Owned = 2 };

    /// The object carrying the skeletal picture of the browsed hero.
    GameObjectRef CharactersImage;
    /// Upgrade effect, trigger "play".
    ComponentRef<Animator> UpgrandAni;
    ComponentRef<Text> nameText, Level_Text, Atk, Atk_up, Hp, Hp_up;
    /// One per hero in hero order, in one row; children "Mask" (locked) and "Ison" (in use).
    std::vector<ComponentRef<Toggle>> CharacterToggles;
    ComponentRef<BasicButton> NextButton, LastButton, UseBtn, UpBtn, UsedBtn, BuyBtn, CloseBtn;

    ComponentRef<RectTransform> parentRect;
    float parentSpace = 0;
    float width = 0;
    int index = 0;
    int level = 0;
    TweenHandle tween;

    void Init() override;
    void OnShow() override;
    void OnPause() override {}
    void OnResume() override {}
    void OnExit() override;

    /// The hit effect on the roster's hero picture; ignored while the health label counts.
    void ClickImage();
    void UpdateBtnView(int n);
    /// Lock covers and in-use marks on every toggle.
    void UpdateAll();
    void Buy();
    void Upgrade();
    void Use();

    static int GetState(int n);
    static int GetLevel(int n);

private:
    void FirstOpening();
    void Select(int i);
    void Browse(int step);
    const HeroProperty& Hero(int n) const;
    int HeroCount() const { return static_cast<int>(CharacterToggles.size()); }
};

} // namespace zc
