// Launch, the curved flight (a quadratic curve through a scattered bend) and landing.
#include "game/battle/feedback/CoinFlight.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/feedback/EffectRandom.h"
#include "game/battle/feedback/Pieces.h"
#include "game/system/AudioSystem.h"

namespace zc {

// Fly readies the coins and sets the shared age to zero; Update then works out each coin's place
// from that age alone, so a new call restarts the flight.
void CoinFlight::Fly(glm::vec2 from, glm::vec2 to) {
    MakePieces(coins_, count, coin, GetTransform());
    from_ = from;
    to_ = to;
    Random::Stream& jitter = EffectRandom();
    for (Coin& c : coins_) {
        c.bend = glm::vec2(260 * jitter.Range(-1.0f, 1.0f), 120 + 160 * jitter.Range(0.0f, 1.0f));
        c.landed = false;
    }
    age_ = 0;
}

void CoinFlight::Update() {
    // Checked before the age moves, so the frame that passes the end still runs and lands coins.
    if (!Playing()) return;
    age_ += Time::UnscaledDeltaTime();
    for (size_t i = 0; i < coins_.size(); ++i) {
        Coin& c = coins_[i];
        GameObject* object = c.object.Get();
        if (!object || c.landed) continue;
        // Coin i leaves stagger * i seconds late: at the defaults coin 3 starts at 0.21 s and
        // lands at 0.76 s.
        float t = (age_ - stagger * float(i)) / flightTime;
        if (t < 0) continue;
        if (t >= 1) {
            c.landed = true;
            object->SetActive(false);
            GetSystem<AudioSystem>().OnPlaySoundEffect(landSound);
            continue;
        }
        object->SetActive(true);
        float ease = t * t * (3 - 2 * t);
        // The bend lies 120 to 280 units above the midpoint; the curve rises only half that far.
        glm::vec2 bend = (from_ + to_) * 0.5f + c.bend;
        glm::vec2 at = (1 - ease) * (1 - ease) * from_ + 2 * (1 - ease) * ease * bend + ease * ease * to_;
        if (auto* rect = object->GetComponent<RectTransform>()) rect->SetAnchoredPosition(at);
        object->GetTransform().SetLocalScale(glm::vec3(1.15f - 0.45f * ease));
    }
}

} // namespace zc
