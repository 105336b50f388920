// Template registration of the main menu, the meta panels and their items.
#pragma once

namespace zc {

/// Registers every meta panel and item component; the app calls it once at start-up.
void RegisterMetaComponents();

} // namespace zc
