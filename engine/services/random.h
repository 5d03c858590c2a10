#pragma once
// Seedable PCG32 generator whose output depends only on the seed, never on the
// compiler or standard library (so replays and tests are stable everywhere).
#include <cstdint>

#include "engine/math/vec.h"

namespace eng {

class Random {
public:
    Random() { seed(0); }
    explicit Random(uint64_t seedValue) { seed(seedValue); }
    Random(uint64_t seedValue, uint64_t stream) { seed(seedValue, stream); }

    void seed(uint64_t seedValue);
    // Different streams give unrelated sequences for the same seed.
    void seed(uint64_t seedValue, uint64_t stream);

    uint32_t nextU32();

    // [0, 1], both ends reachable.
    float value() { return floatFromBits(nextU32()); }
    // Between a and b inclusive, in either order; exactly b when the draw is 1.
    float range(float a, float b) { return rangeFromUnit(a, b, value()); }
    // [a, bExclusive) without modulo bias; a when bExclusive <= a.
    int range(int a, int bExclusive);
    // Uniform over the closed unit disc.
    Vec2 insideUnitCircle();
    // Uniform direction, length 1 up to rounding.
    Vec2 onUnitCircle();
    // Always consumes one draw, so tuning p to 0 or 1 does not shift later draws.
    bool chance(float p);

    // The raw-bits-to-float steps, exposed so their bounds can be checked
    // directly: the top 24 bits over 2^24-1, so all-ones gives exactly 1.
    static float floatFromBits(uint32_t bits);
    // Identifies the generator's position in its sequence (for state hashes).
    uint64_t fingerprint() const { return state_ ^ (increment_ << 1); }
    static float rangeFromUnit(float a, float b, float t);

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

// SplitMix64's finaliser: neighbouring inputs give unrelated outputs. PCG32
// adds its seed to the state, so seeds 1, 2, 3 start in correlated places;
// seeds that stand for runs (a command line's, a bot's) go through this first.
uint64_t scrambleSeed(uint64_t seed);

// Gameplay and cosmetics draw from separate generators, so adding or removing
// a particle never changes what happens in the game. Both are seeded through
// scrambleSeed, so neighbouring seeds give independent runs.
struct RandomStreams {
    Random gameplay;
    Random visual;
    void seed(uint64_t seedValue);
};

}  // namespace eng
