// The reactions to each battle event, the effect pools, the shake and the vignette.
#include "game/battle/feedback/FeedbackDirector.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/Body.h"
#include "game/battle/feedback/CoinFlight.h"
#include "game/battle/feedback/Confetti.h"
#include "game/battle/feedback/EffectRandom.h"
#include "game/battle/feedback/HitFlash.h"
#include "game/system/AudioSystem.h"

namespace zc {

// Keeps one director at hand and plays the battle's events through it. Effects come from pools
// keyed by template path, and nothing hands them back: an object is free again once it is
// inactive. Events only add trauma or set the vignette's timer; LateUpdate turns both into what is
// seen. Deaths also note their place, which Won needs later. Get remembers a scene where no
// director could be made and does not try there again.
FeedbackDirector* FeedbackDirector::Get() {
    static ComponentRef<FeedbackDirector> current;
    static const Scene* missingIn = nullptr; // the template is asked for once per scene
    if (FeedbackDirector* director = current.Get()) return director;
    Scene* scene = Scene::Current();
    if (!scene || scene == missingIn) return nullptr;
    GameObject* object = Instantiate(TemplatePath);
    current = object ? object->GetComponent<FeedbackDirector>() : nullptr;
    if (!current.Get()) missingIn = scene;
    return current.Get();
}

// Tops the pools up: objects made earlier count, in use or not, so with 4 sparks pooled it makes 6
// more.
void FeedbackDirector::WarmUp() {
    const std::pair<const std::string*, size_t> warmed[] = {
        {&spark, 10}, {&criticalSpark, 6}, {&pop, 6}, {&burst, 2}};
    for (auto [path, count] : warmed) {
        if (path->empty()) continue;
        Pool& pool = PoolOf(*path);
        while (pool.objects.size() < count) {
            GameObject* made = InstantiateAhead(*path, &GetTransform());
            if (!made) break; // a broken template: the events report it
            pool.objects.push_back(made->Ref());
        }
    }
    // Starts at the number of spares left and makes only what is lacking: with 20 left, 12 more.
    for (size_t i = flashSpares_.size(); i < FlashesWarmed; ++i)
        flashSpares_.push_back(HitFlash::MakeSpare(GetTransform()).Ref());
}

// The reference points into pools_, and adding a pool can move them all, so finish with it before
// asking for another path.
FeedbackDirector::Pool& FeedbackDirector::PoolOf(const std::string& path) {
    auto pool = std::find_if(pools_.begin(), pools_.end(), [&](const Pool& p) { return p.path == path; });
    return pool != pools_.end() ? *pool : pools_.emplace_back(Pool{path, {}});
}

// An effect must switch itself off when done, or each call makes one more object; the pool has no
// upper limit. References to destroyed objects are passed over.
GameObject* FeedbackDirector::Take(const std::string& path, glm::vec3 at) {
    if (path.empty()) return nullptr;
    Pool& pool = PoolOf(path);
    for (const GameObjectRef& ref : pool.objects) {
        GameObject* object = ref.Get();
        if (object && !object->ActiveSelf()) {
            // Moved while still off, so whatever runs on activation finds the object in its new
            // place.
            object->GetTransform().SetPosition(at);
            object->SetActive(true);
            return object;
        }
    }
    GameObject* made = Instantiate(path, &GetTransform());
    if (!made) return nullptr;
    made->GetTransform().SetPosition(at);
    pool.objects.push_back(made->Ref());
    return made;
}

SpriteRenderer* FeedbackDirector::LookOf(Body& body) {
    return body.GetComponentInChildren<SpriteRenderer>();
}

// Pixels from the screen's middle, divided by the canvas scale: on a 1080 x 1920 screen at scale
// 2, pixel (750, 1200) becomes (105, 120). Without a camera the answer is the centre.
glm::vec2 FeedbackDirector::CanvasPointOf(glm::vec3 world) {
    Camera* camera = Camera::Main();
    if (!camera) return {0, 0};
    glm::vec3 screen = camera->WorldToScreenPoint(world);
    float scale = Canvas::ScaleFactor();
    return glm::vec2(screen.x - float(Screen::Width()) * 0.5f, screen.y - float(Screen::Height()) * 0.5f) /
           scale;
}

void FeedbackDirector::Hit(Body& body, bool critical) {
    Random::Stream& jitter = EffectRandom();
    glm::vec3 at = body.GetTransform().Position() + glm::vec3(sparkReach * jitter.Range(-1.0f, 1.0f),
                                                              sparkReach * jitter.Range(-1.0f, 1.0f), 0);
    if (GameObject* sparkle = Take(critical ? criticalSpark : spark, at))
        sparkle->GetTransform().SetEulerAngles({0, 0, 90 * jitter.Range(0.0f, 1.0f)});
    // Other types get the spark and the tick but no flash.
    if (body.type == EnemyType::Normal) {
        if (SpriteRenderer* look = LookOf(body)) HitFlash::On(*look, flashSpares_);
    }
    // Only the sound is limited; sparks and flashes answer each hit.
    PlayLimited("Hit_tick", tickInterval, lastTick_);
}

void FeedbackDirector::Death(Body& body, GameObject* blood) {
    SpriteRenderer* look = LookOf(body);
    const Sprite* sprite = look ? look->GetSprite() : nullptr;
    // The sprite's own tone times the renderer's tint, or white when there is no sprite to ask.
    Color tone = sprite ? sprite->tone * look->color : Colors::White;
    // The blood keeps one colour through its life and only its opacity runs from 1 to 0.
    if (ParticleSystem* goo = blood ? blood->GetComponent<ParticleSystem>() : nullptr) {
        goo->startColor = Color(glm::vec3(tone), 1);
        goo->endColor = Color(glm::vec3(tone), 0);
    }
    if (look) Pop(*look, tone);
    lastKill_ = body.GetTransform().Position();
    GetSystem<AudioSystem>().OnPlaySoundEffect("Die_pop");
}

void FeedbackDirector::Pop(SpriteRenderer& look, Color tone) {
    // Comes before Take, so the flash ends even when no pop can be made.
    HitFlash::Off(look);
    GameObject* popped = Take(pop, look.GetTransform().Position());
    SpriteRenderer* copy = popped ? popped->GetComponent<SpriteRenderer>() : nullptr;
    if (!copy) return;
    if (copy->SpritePath() != look.SpritePath()) copy->SetSprite(look.SpritePath());
    // Takes the body's colour but keeps the copy's alpha, which belongs to the pop's own fade.
    copy->color = Color(glm::vec3(look.color), copy->color.a);
    copy->flipX = look.flipX;
    copy->flipY = look.flipY;
    popped->GetTransform().SetRotation(look.GetTransform().Rotation());
    // The ring in a light shade of the body, so it reads as the same creature bursting.
    for (int i = 0; i < popped->GetTransform().ChildCount(); ++i) {
        // Mixed 45 % towards white: a channel of 0.2 becomes 0.56.
        if (auto* ring = popped->GetTransform().GetChild(i)->GetGameObject().GetComponent<SpriteRenderer>())
            ring->color = Color(glm::mix(glm::vec3(tone), glm::vec3(1), 0.45f), ring->color.a);
    }
}

void FeedbackDirector::BossDeath(Body& boss) {
    lastKill_ = boss.GetTransform().Position();
    Take(burst, lastKill_);
    Shake(bossDeathShake);
}

void FeedbackDirector::ChainGone(glm::vec3 at) {
    lastKill_ = at;
    Take(burst, at);
}

void FeedbackDirector::HeroHurt() {
    Shake(hurtShake);
    // Set, not added: a second hurt restarts the fade at full strength, while the shakes add up to
    // their cap.
    vignetteLeft_ = vignetteTime;
}

void FeedbackDirector::Won() {
    if (GameObject* flare = winBurst.Get()) {
        // The last kill may lie in a level already gone, so its place was stored; with no kill
        // noted it is the world's origin.
        if (auto* rect = flare->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(CanvasPointOf(lastKill_));
        flare->SetActive(false); // a second win replays it from the start
        flare->SetActive(true);
    }
    if (Confetti* rain = confetti.Get()) rain->Throw();
}

void FeedbackDirector::CoinsPaid(RectTransform& shownIn) {
    CoinFlight* flight = coins.Get();
    if (!flight) return;
    glm::vec2 to =
        Canvas::Size() * glm::vec2(0.3f, 0.45f); // the top bar's coin corner, if the bar is not found
    // Any missing link, be it the layer, the icon or its rect, leaves the fallback point in use.
    if (GameObject* layer = GetGameObject().GetScene().FindWithTag("UpCanvas_1")) {
        if (Transform* counter = layer->GetTransform().Find("TopMessage/Bar/Coins/Icon")) {
            if (auto* rect = counter->GetGameObject().GetComponent<RectTransform>())
                to = rect->CanvasRect().Center();
        }
    }
    flight->Fly(shownIn.CanvasRect().Center(), to);
}

void FeedbackDirector::CardDealt() {
    GetSystem<AudioSystem>().OnPlaySoundEffect("Card_deal");
}

// Each sound passes its own `last`, so ticks and gate blips do not silence each other. A refused
// call leaves `last` alone: at 0.06 s, calls at 0, 0.04 and 0.08 play the first and the third.
void FeedbackDirector::PlayLimited(std::string_view clip, float interval, float& last) {
    float now = Time::UnscaledTimeSinceStart();
    if (now - last < interval) return;
    last = now;
    GetSystem<AudioSystem>().OnPlaySoundEffect(clip);
}

void FeedbackDirector::LateUpdate() {
    float dt = Time::UnscaledDeltaTime();
    // Stepped even without a camera, so the trauma still drains. The offset is assigned, not
    // added, and so returns to zero when the shake ends.
    glm::vec2 offset = shake_.Step(dt);
    if (Camera* camera = Camera::Main()) camera->viewOffset = offset;
    if (Graphic* edge = vignette.Get()) {
        vignetteLeft_ = std::max(0.0f, vignetteLeft_ - dt);
        bool showing = vignetteLeft_ > 0;
        if (edge->GetGameObject().ActiveSelf() != showing) edge->GetGameObject().SetActive(showing);
        // Squared, so the edge fades fast at first: with half the time left the opacity is 0.8 *
        // 0.25 = 0.2.
        float left = vignetteLeft_ / vignetteTime;
        edge->color.a = vignetteAlpha * left * left;
    }
}

} // namespace zc
