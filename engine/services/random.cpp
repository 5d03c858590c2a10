#include "engine/services/random.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ull;
constexpr uint64_t kDefaultStream = 0xda3e39cb94b95bdbull >> 1;

}  // namespace

uint64_t scrambleSeed(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

void Random::seed(uint64_t seedValue) { seed(seedValue, kDefaultStream); }

// The reference PCG32 seeding, so its published sequences can be checked.
void Random::seed(uint64_t seedValue, uint64_t stream) {
    state_ = 0;
    increment_ = (stream << 1) | 1u;
    nextU32();
    state_ += seedValue;
    nextU32();
}

uint32_t Random::nextU32() {
    uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    uint32_t xorShifted = uint32_t(((old >> 18) ^ old) >> 27);
    uint32_t rot = uint32_t(old >> 59);
    return (xorShifted >> rot) | (xorShifted << ((32 - rot) & 31));
}

float Random::floatFromBits(uint32_t bits) { return float(bits >> 8) / 16777215.0f; }

float Random::rangeFromUnit(float a, float b, float t) {
    if (t >= 1.0f) return b;
    // Weighted form instead of a + (b - a) * t: no overflow for far-apart ends.
    float v = a * (1.0f - t) + b * t;
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

int Random::range(int a, int bExclusive) {
    if (bExclusive <= a) return a;
    uint32_t span = uint32_t(int64_t(bExclusive) - int64_t(a));
    // Reject the low 2^32 mod span raw values so every residue is equally likely.
    uint32_t threshold = (0u - span) % span;
    for (;;) {
        uint32_t r = nextU32();
        if (r >= threshold) return int(int64_t(a) + int64_t(r % span));
    }
}

Vec2 Random::insideUnitCircle() {
    for (;;) {
        Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

// Normalising a disc sample instead of cos/sin of an angle: libm trig differs
// between platforms, sqrt and division are exact IEEE operations.
Vec2 Random::onUnitCircle() {
    for (;;) {
        Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        float sq = p.sqrMagnitude();
        if (sq <= 1.0f && sq > 1e-6f) {
            float m = std::sqrt(sq);
            return {p.x / m, p.y / m};
        }
    }
}

bool Random::chance(float p) {
    float v = value();
    return p >= 1.0f || v < p;
}

void RandomStreams::seed(uint64_t seedValue) {
    gameplay.seed(scrambleSeed(seedValue));
    // Its own stream as well, so the two never share a sequence.
    visual.seed(scrambleSeed(seedValue), scrambleSeed(~seedValue));
}

}  // namespace eng
