// Template names and fields of the battle's components.
#pragma once

namespace zc {

/// Registers the chain, segment, projectile and bar components. Call once at start-up,
/// after the engine's registrations.
void RegisterBattleComponents();

} // namespace zc
