// The thrifty player's spending between battles: the purchase with the most strength per coin,
// saved up for when it is not affordable yet.
#pragma once

#include <vector>

namespace zc {

struct HeroProperty;

/// A hero as the roster stands: its stored state (0 locked, 1 in use, 2 owned) and level.
struct HeroStanding {
    int state = 0;
    int level = 1;
};

/// A hero's strength at a level: damage per hit with its expected critical share, times health.
double HeroPower(const HeroProperty& hero, int level);

struct Purchase {
    enum Kind { None, Upgrade, Buy, Use } kind = None;
    int hero = 0;
    int cost = 0; ///< coins; 0 for putting an owned hero in use
};

/// The best next purchase for the hero in use: upgrading it (exp × level coins), buying a locked
/// hero that is stronger at level 1 than the one in use, or putting an owned stronger hero in use
/// (free, so always first). The choice is the most strength gained per coin, whether or not the
/// player can pay yet: a player who cannot waits and saves for it. None when nothing adds strength.
Purchase ThriftyChoice(const std::vector<HeroProperty>& heroes, const std::vector<HeroStanding>& standing,
                       int inUse);

} // namespace zc
