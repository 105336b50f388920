// Throwing, falling with air drag and flutter, fading out.
#include "game/battle/feedback/Confetti.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/feedback/EffectRandom.h"
#include "game/battle/feedback/Pieces.h"

namespace zc {

// Throw gives each piece a random start and motion and resets the shared age; Update then moves
// the pieces step by step until the duration is over. Both show a piece through Place, which
// writes its position, turn, squash and opacity to the object.
void Confetti::Throw() {
    MakePieces(pieces_, count, piece, GetTransform());
    Random::Stream& jitter = EffectRandom();
    glm::vec2 half = Canvas::Size() * 0.5f;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        Piece& p = pieces_[i];
        GameObject* object = p.object.Get();
        if (!object) continue;
        float side = i % 2 == 0 ? -1.0f : 1.0f; // alternate corners
        p.position = {side * (half.x + 20), -half.y * 0.55f + 200 * jitter.Range(-1.0f, 1.0f)};
        // Measured from the horizontal, 62 to 84 degrees; -side below turns the throw inwards from
        // either edge.
        float aim = glm::radians(62 + 22 * jitter.Range(0.0f, 1.0f)); // up and towards the middle
        float speed = launchSpeed * (0.55f + 0.45f * jitter.Range(0.0f, 1.0f));
        p.velocity = {-side * speed * std::cos(aim), speed * std::sin(aim)};
        p.angle = 360 * jitter.Range(0.0f, 1.0f);
        p.spin = 540 * jitter.Range(-1.0f, 1.0f);
        p.flutter = 6.2832f * jitter.Range(0.0f, 1.0f);
        if (!colors.empty()) {
            if (auto* graphic = object->GetComponent<Graphic>()) graphic->color = colors[i % colors.size()];
        }
        object->SetActive(true);
        // Comes after the colour, because it sets the opacity to 1 over the colour's own alpha and
        // over what an earlier fade left.
        Place(p, 1);
    }
    age_ = 0;
}

void Confetti::Update() {
    if (!Playing()) return;
    float dt = Time::UnscaledDeltaTime();
    age_ += dt;
    // Opaque until the last half second: with 2.6 s, age 2.35 gives 0.5.
    float alpha = std::clamp((duration - age_) / 0.5f, 0.0f, 1.0f);
    // Exponential, so two half steps slow a piece as much as one whole step.
    float drag = std::exp(-1.8f * dt);
    for (Piece& p : pieces_) {
        GameObject* object = p.object.Get();
        if (!object) continue;
        // The age has just moved, so this is the last run of the flight and the only chance to
        // switch the pieces off.
        if (!Playing()) {
            object->SetActive(false);
            continue;
        }
        p.velocity.y -= gravity * dt;
        p.velocity *= drag;
        p.angle += p.spin * dt;
        // The flutter shifts the position only; it never builds up in the velocity.
        p.position += p.velocity * dt + glm::vec2(90 * std::sin(age_ * 5 + p.flutter) * dt, 0);
        Place(p, alpha);
    }
}

void Confetti::Place(Piece& p, float alpha) const {
    GameObject* object = p.object.Get();
    if (!object) return;
    if (auto* rect = object->GetComponent<RectTransform>()) rect->SetAnchoredPosition(p.position);
    // Squashed with its turn, a flat piece flickers as it tumbles.
    object->GetTransform().SetLocalEulerAngles({0, 0, p.angle});
    // The height swings between 0.2 and 1, so a piece never vanishes edge-on.
    object->GetTransform().SetLocalScale(
        {1, std::abs(std::cos(glm::radians(p.angle * 1.7f))) * 0.8f + 0.2f, 1});
    if (auto* graphic = object->GetComponent<Graphic>()) graphic->color.a = alpha;
}

} // namespace zc
