// The end of a lost battle, shared by the HUD (no revives left) and the declined revive offer.
#pragma once

namespace zc {

/// Closes every panel, opens the defeat panel over the main menu and destroys the level object.
void EndBattleInDefeat();

} // namespace zc
