// What the battle tells its presentation: each call reports one thing that just
// happened, once, from the code where it happens. The reactions (flashes, sparks,
// pops, camera shake, the hurt vignette, the win's confetti and coins, sounds) are
// presentation only: nothing here changes the battle, and every call is safe when
// there is no scene or no effects template.
#pragma once

#include <glm/vec3.hpp>

namespace zc {

class Body;
class GameObject;
class RectTransform;

namespace feedback {

/// A battle is about to be built: the effects get ready, so that it plays without making them.
void BattleAhead();
/// A segment or boss took a hit (after its number was shown).
void Hit(Body& body, bool critical);
/// A body segment died and left its blood effect (the pool's object, or null).
void Death(Body& body, GameObject* blood);
/// A boss died.
void BossDeath(Body& boss);
/// The head of a chain finished dying at this place: the chain is gone.
void ChainGone(glm::vec3 at);
/// A rocket burst at this place.
void Explosion(glm::vec3 at);
/// A boss struck the hero (the hurt itself is reported by HeroHurt).
void BossStrike();
/// The hero lost health.
void HeroHurt();
/// The battle was won: the last kill bursts and confetti falls over the panels.
void Won();
/// A reward of coins was paid while shown in this label: coins fly to the counter.
void CoinsPaid(RectTransform& shownIn);
/// A water drop went through a gate.
void GatePass();
/// A card was dealt onto the table.
void CardDealt();

} // namespace feedback
} // namespace zc
