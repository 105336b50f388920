// Starting a battle: the stamina fee, the panels and music of the battle, and the level object.
#pragma once

namespace zc {

namespace LevelEntry {

/// Stamina one battle costs.
inline constexpr int StaminaCost = 5;

/// Spends the fee, closes every panel, switches to the fight music, opens the in-battle panel and
/// builds the current level into FightModel.LevelGameObject. The caller has checked the stamina.
/// Before the battle's late assets have arrived, a loading card shows and all of that happens when
/// they do (nothing, if the player goes back).
void Enter();
/// Destroys the running level object, if any.
void DestroyLevel();

} // namespace LevelEntry

} // namespace zc
