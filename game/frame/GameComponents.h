// Every component the game's templates may name, from every module.
#pragma once

namespace zc {

/// Registers the engine's and the game's components with the template loader.
/// The apps call it once at start-up; tests call it in their fixtures.
void RegisterAllComponents();

} // namespace zc
