// The page's advertising object, window.zindlecrawlAds, as the game's AdPortal (see
// docs/ADS.md for what a portal provides). Browser builds only.
#pragma once

#include <memory>

#include "game/ads/AdPortal.h"

namespace zc {

/// The page supplies window.zindlecrawlAds.
bool WebAdPortalPresent();
std::unique_ptr<AdPortal> MakeWebAdPortal();

} // namespace zc
