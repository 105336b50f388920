// The bar above a head or boss and its strike on the hero. A head strikes at its
// attack animation's "strike" event; a boss when the path controller says so.
#pragma once

#include "game/battle/EnemyType.h"
#include "game/frame/BaseController.h"

namespace zc {

class Slider;
class TextRenderer;

class EnemyAttack : public BaseController {
public:
    bool isBoss = false;
    ComponentRef<Slider> Hp;
    ComponentRef<TextRenderer> hp_text; ///< the bar's caption
    EnemyType type = EnemyType::Normal; ///< selects the strike sound

    /// One strike on the hero; nothing while the shield is up.
    void Attack();
    /// On again for a pooled head or boss taken back as a new one (its bar shows the new figures).
    void Renew();

    void Update() override;
    bool OnAnimationEvent(std::string_view name) override;

private:
    void ShowBar(float value, float max);

    // What the caption shows: it is formatted again only when a number changed.
    const TextRenderer* shownOn_ = nullptr;
    float shownValue_ = 0, shownMax_ = 0;
};

/// The strike sound of an enemy kind.
const char* StrikeSound(EnemyType type);

} // namespace zc
