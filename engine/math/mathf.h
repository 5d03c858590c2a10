#pragma once
// Scalar helpers with the game platform's conventions: float32, degrees counter-clockwise from +x.
#include <cmath>
#include <cstdint>

#include "engine/math/vec.h"

namespace eng::mathf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { t = clamp01(t); return a + (b - a) * t; }
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { t = clamp01(t); return a + (b - a) * t; }
constexpr Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Color lerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
constexpr Color lerp(Color a, Color b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
inline float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }

// t modulo length, always in [0, length).
inline float repeat(float t, float length) {
    float r = t - std::floor(t / length) * length;
    return r >= length ? 0.0f : r;
}
// Goes 0 → length → 0 as t grows.
inline float pingPong(float t, float length) {
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// Shortest signed difference from a to b, in (-180, 180].
inline float deltaAngle(float a, float b) {
    float d = repeat(b - a, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
// Signed angle in degrees from one direction to another, counter-clockwise positive.
inline float signedAngle(Vec2 from, Vec2 to) {
    float a = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    return a * kRad2Deg;
}
// Angle of a direction in degrees, 0 along +x, in [0, 360).
inline float angleOf(Vec2 dir) { return repeat(std::atan2(dir.y, dir.x) * kRad2Deg, 360.0f); }
inline Vec2 direction(float degrees) {
    return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
}
// Banker's rounding: an exact half goes to the even neighbour.
inline int roundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }
// Float to int conversions of rewards truncate toward zero.
inline int truncToInt(float v) { return static_cast<int>(v); }
inline bool approximately(float a, float b) {
    float m = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * m, 1.1920929e-7f * 8.0f);
}
inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline Vec2 moveTowards(Vec2 current, Vec2 target, float maxDistance) {
    Vec2 d = target - current;
    float m = d.magnitude();
    if (m <= maxDistance || m == 0.0f) return target;
    return current + d / m * maxDistance;
}
inline float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

}  // namespace eng::mathf
