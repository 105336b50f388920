// The one object that plays the battle's feedback (see Feedback.h). It lives at the
// scene's root, made from "Prefab/Feedback/Feedback" on the first event, so it
// outlasts the level (the win's confetti plays after the level is gone). It keeps
// its effects pooled: sparks, pops and bursts are made on first need and reused.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Handle.h"
#include "game/battle/feedback/CameraShake.h"
#include "game/frame/BaseController.h"

namespace zc {

class Body;
class CoinFlight;
class Confetti;
class Graphic;
class RectTransform;
class SpriteRenderer;

class FeedbackDirector : public BaseController {
public:
    static constexpr const char* TemplatePath = "Prefab/Feedback/Feedback";

    // Effect templates, each pooled: the hit sparks, the kill pop (a copy of the segment's
    // sprite that swells and fades, with a ring), and the burst where a boss or chain ends.
    std::string spark, criticalSpark, pop, burst;
    // Shake added per event (trauma, 0 to 1).
    float explosionShake = 0.45f, strikeShake = 0.7f, hurtShake = 0.55f, bossDeathShake = 0.9f;
    float vignetteTime = 0.5f;  ///< seconds the hurt vignette takes to fade
    float vignetteAlpha = 0.8f; ///< its opacity at the hit
    float tickInterval = 0.06f; ///< hit ticks play at most this often, seconds
    float gateInterval = 0.12f; ///< gate blips too
    float sparkReach = 0.5f;    ///< sparks land within this many world units of the segment's middle
    ComponentRef<Graphic> vignette;
    ComponentRef<Confetti> confetti;
    ComponentRef<CoinFlight> coins;
    GameObjectRef winBurst; ///< a UI burst over the panels, at the last kill

    /// The scene's director, made on first use; null without a scene or template.
    static FeedbackDirector* Get();
    /// Before a battle: fills each effect pool to a little over what the busiest battles keep playing
    /// at once (10 sparks, 6 critical sparks, 6 pops, 2 bursts) and makes spare hit-flash overlays,
    /// all built ahead and not woken until first taken. A second battle finds them made.
    void WarmUp();

    void Hit(Body& body, bool critical);
    void Death(Body& body, GameObject* blood);
    void BossDeath(Body& boss);
    void ChainGone(glm::vec3 at);
    void Shake(float trauma) { shake_.Add(trauma); }
    void HeroHurt();
    void Won();
    void CoinsPaid(RectTransform& shownIn);
    /// Plays the clip unless it played less than interval seconds ago (by the clock of last).
    void PlayLimited(std::string_view clip, float interval, float& last);
    void GatePass() { PlayLimited("Gate_pass", gateInterval, lastGate_); }
    void CardDealt();

    const CameraShake& Shaking() const { return shake_; }
    void LateUpdate() override;

private:
    struct Pool {
        std::string path;
        std::vector<GameObjectRef> objects;
    };
    /// A free object of the template (made if none is free), switched on at `at`.
    GameObject* Take(const std::string& path, glm::vec3 at);
    /// The template's pool, added when missing.
    Pool& PoolOf(const std::string& path);
    /// The body's drawn sprite (the first sprite below it).
    static SpriteRenderer* LookOf(Body& body);
    /// The kill pop: a copy of the segment's sprite swelling and fading, with a ring in its colour.
    void Pop(SpriteRenderer& look, Color tone);
    /// A canvas point (origin at the centre) for a world position, through the main camera.
    static glm::vec2 CanvasPointOf(glm::vec3 world);

    /// Hit-flash overlays made before a battle, one for each segment's first hit (segments are
    /// reused): twice the 17 the busiest battles take.
    static constexpr size_t FlashesWarmed = 32;

    std::vector<Pool> pools_;
    std::vector<GameObjectRef> flashSpares_; // taken from the back
    CameraShake shake_;
    float vignetteLeft_ = 0;
    float lastTick_ = -1e9f, lastGate_ = -1e9f;
    glm::vec3 lastKill_{0};
};

} // namespace zc
