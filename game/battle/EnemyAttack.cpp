// Attack bar and strike of heads and bosses.
#include "game/battle/EnemyAttack.h"

#include <algorithm>

#include "engine/render/TextRenderer.h"
#include "engine/ui/Slider.h"
#include "game/battle/Body.h"
#include "game/battle/feedback/Feedback.h"
#include "game/model/FightModel.h"
#include "game/system/AudioSystem.h"
#include "game/system/MonsterSystem.h"
#include "game/system/PlayerSystem.h"
#include "game/tools/TextFormat.h"

namespace zc {

// Shows the attack bar each frame and takes health from the hero when a strike lands. Bosses show
// their Body's health, while heads show the shared attack value from FightModel. Both kinds strike
// through Attack, which writes the loss back to FightModel's Hp.
const char* StrikeSound(EnemyType type) {
    switch (type) {
    case EnemyType::Boos1:
        return "Atk_boss1";
    case EnemyType::Boos2:
        return "Atk_boss2";
    case EnemyType::Boos3:
        return "Atk_boss3";
    case EnemyType::Normal:
        break;
    }
    return "Atk_normal";
}

void EnemyAttack::Update() {
    if (isBoss) {
        const Body* body = GetComponent<Body>();
        // A boss without a Body shows an empty bar.
        ShowBar(body ? body->currentHealth : 0, GetSystem<MonsterSystem>().HpBoss());
    } else {
        auto& fight = GetModel<FightModel>();
        ShowBar(fight.EnemyAtk.Value(), fight.EnemyAtkMax.Value());
    }
}

void EnemyAttack::ShowBar(float value, float max) {
    if (Slider* slider = Hp.Get()) {
        slider->maxValue = max;
        slider->SetValue(value);
    }
    TextRenderer* caption = hp_text.Get();
    // The caption pointer is compared too, so a newly assigned caption gets its text even when the
    // numbers have not changed.
    if (!caption || (caption == shownOn_ && value == shownValue_ && max == shownMax_)) return;
    // The exact strength or health in plain decimals ("37.25/120"), not a rounded figure.
    caption->SetText(TextFormat("{0}/{1}", {value, max}));
    shownOn_ = caption;
    shownValue_ = value;
    shownMax_ = max;
}

void EnemyAttack::Attack() {
    auto& fight = GetModel<FightModel>();
    if (fight.PAGEUP.Value() > 0) return;
    GetSystem<AudioSystem>().OnPlaySoundEffect(StrikeSound(type));
    if (isBoss) feedback::BossStrike();
    float damage = isBoss ? fight.BossAtk.Value()
                          : std::clamp(fight.EnemyAtk.Value(), 0.0f, GetSystem<PlayerSystem>().Hp() / 2);
    fight.Hp.Set(fight.Hp.Value() - damage);
}

void EnemyAttack::Renew() {
    SetEnabled(true);
    shownOn_ = nullptr;
}

bool EnemyAttack::OnAnimationEvent(std::string_view name) {
    // A boss's rig has a "strike" key too, but its strikes come from the controller's attack loop;
    // a dying head's attack is switched off.
    if (isBoss || !Enabled() || name != "strike") return false;
    Attack();
    return true;
}

} // namespace zc
