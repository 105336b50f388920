// Template names and fields of the hero, weapon, gate and HUD components.
#pragma once

namespace zc {

/// Registers them. Call once at start-up, after the engine's and RegisterBattleComponents().
void RegisterHeroSideComponents();

} // namespace zc
