// The effects' own random numbers: scatter and sparkle never draw from the battle's
// generator, so the rules see the same sequence with or without effects.
#pragma once

#include "engine/core/Random.h"

namespace zc {

/// The one stream every effect draws from.
inline Random::Stream& EffectRandom() {
    static Random::Stream stream(0x2545F491u);
    return stream;
}

} // namespace zc
