// xoshiro128** seeded through splitmix64: fast, small state, identical everywhere.
#include "engine/core/Random.h"

namespace zc::Random {

namespace {

struct State {
    uint32_t s[4];
    // Kept only to be reported by CurrentSeed(); draws leave it alone.
    uint64_t seed;
};

// Advances x in place, so successive calls give different words from one seed.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

State MakeState(uint64_t seed) {
    State state{};
    state.seed = seed;
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    state.s[0] = static_cast<uint32_t>(a);
    state.s[1] = static_cast<uint32_t>(a >> 32);
    state.s[2] = static_cast<uint32_t>(b);
    state.s[3] = static_cast<uint32_t>(b >> 32);
    return state;
}

// Starts from a fixed seed, so a run that never calls Seed() still repeats.
State& Current() {
    static State state = MakeState(0x5EEDu);
    return state;
}

// k must stay within 1 to 31, since shifting by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint32_t Next(uint32_t* s) {
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    // Saved before s[1] changes below; the order of these steps defines the sequence.
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

template <class Bits> int RangeOf(Bits next, int a, int b) {
    if (b <= a) return a;
    // Widened first because b - a can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Lemire's multiply-shift with rejection: unbiased for any span.
    uint64_t m = static_cast<uint64_t>(next()) * span;
    // The high half of m is the offset, the low half decides rejection. For a = 1, b = 7 the
    // threshold is 4; a draw of 0xC0000000 gives high 4 and low 0x80000000, so it is kept and
    // returns 5.
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            m = static_cast<uint64_t>(next()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<int64_t>(m >> 32));
}

template <class Bits> float ValueOf(Bits next) {
    // 24 random bits over 2^24 - 1 steps reaches both 0 and 1 exactly.
    return static_cast<float>(next() >> 8) / 16777215.0f;
}

template <class Bits> float RangeOf(Bits next, float a, float b) {
    // The top draw returns b itself: a + (b - a) * 1 can round past or short of it.
    float v = ValueOf(next);
    // Reversed bounds are not collapsed as for whole numbers: 5 to 2 interpolates downwards.
    return v >= 1.0f ? b : a + (b - a) * v;
}

} // namespace

void Seed(uint64_t seed) {
    Current() = MakeState(seed);
}
uint64_t CurrentSeed() {
    return Current().seed;
}

uint32_t NextU32() {
    return Next(Current().s);
}

// An empty range returns before drawing, so it does not advance the shared sequence.
int Range(int a, int b) {
    return RangeOf([] { return NextU32(); }, a, b);
}
float Value() {
    return ValueOf([] { return NextU32(); });
}
float Range(float a, float b) {
    return RangeOf([] { return NextU32(); }, a, b);
}

// Uses the same expansion as Seed(), so equal seeds give a Stream and the global generator equal
// draws.
Stream::Stream(uint64_t seed) {
    State state = MakeState(seed);
    for (int i = 0; i < 4; ++i)
        s_[i] = state.s[i];
}

int Stream::Range(int a, int b) {
    return RangeOf([this] { return Next(s_); }, a, b);
}
float Stream::Range(float a, float b) {
    return RangeOf([this] { return Next(s_); }, a, b);
}

} // namespace zc::Random
