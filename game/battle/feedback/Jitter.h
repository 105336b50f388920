// The effects' own random numbers: scatter and sparkle never draw from the battle's
// generator, so the rules see the same sequence with or without effects.
#pragma once

#include <cstdint>

namespace zc {

class Jitter {
public:
    /// Uniform in [0, 1).
    float Unit() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
    /// Uniform in [-1, 1).
    float Signed() { return Unit() * 2 - 1; }

private:
    uint32_t state_ = 0x2545F491u;
};

/// The one sequence every effect draws from.
inline Jitter& EffectJitter() {
    static Jitter jitter;
    return jitter;
}

} // namespace zc
