/*
 * Maps normalised time to eased progress with a formula per curve, and converts between curves and
 * their names. Both ends are settled before the switch, so the formulas see only values strictly
 * between 0 and 1. Name lookups in both directions share one table indexed by the enum's value.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/math/mathf.h"

namespace eng {
namespace {

// Sets how far the Back curves overshoot: with this value OutBack peaks at about 1.1, near t =
// 0.58.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Turns the 10t inside the sine into radians, giving one full swing per 0.3 of t; the in-out
// variant uses 20t and swings once per 0.225.
constexpr float kElastic = 2.0f * mathf::kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * mathf::kPi / 4.5f;

// Four parabolas of equal curvature that meet at height 1, the floor being hit. The first reaches
// 1 at t = 1/d; the second is centred on 1.5/d, dips to 0.75 and is back at 1 half a unit of 1/d
// to either side, as 0.25 + 0.75 = 1. The later offsets keep the same continuity.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The order must match the Ease enumerators, because indices are cast to and from the enum; a new
// curve goes at the same place in both.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

// Lower case without separators, so every spelling compares equal.
std::string squash(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '_' || c == '-' || c == ' ') continue;
        // Folds ASCII letters by hand, so the result does not depend on the locale.
        out.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
    }
    return out;
}

}  // namespace

// A NaN time fails the t > 0 test and gives 0 instead of spreading into the result.
float evaluateEase(Ease ease, float t) {
    // Exact ends whatever rounding the curve formulas do.
    if (!(t > 0.0f)) return 0.0f;
    // OutExpo relies on this: its formula alone would end at 1 - 2^-10, about 0.999.
    if (t >= 1.0f) return 1.0f;
    using std::cos, std::sin, std::pow, std::sqrt;
    constexpr float pi = mathf::kPi;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - cos(t * pi / 2.0f);
        case Ease::OutSine: return sin(t * pi / 2.0f);
        case Ease::InOutSine: return -(cos(pi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        // In the in-out power curves the first half is scaled by 2^(n-1) so the halves meet at
        // 0.5, here 2 * 0.25. The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives
        // 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - pow(1.0f - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1.0f - pow(1.0f - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1.0f - pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
        case Ease::InExpo: return pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        // A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2.
        case Ease::InCirc: return 1.0f - sqrt(1.0f - t * t);
        case Ease::OutCirc: return sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (sqrt(1.0f - pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0, which makes this InBack turned end for end.
            float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (pow(2.0f * t, 2.0f) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f
                            : (pow(2.0f * t - 2.0f, 2.0f) * ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) +
                               2.0f) / 2.0f;
        // A growing exponential times a sine. The phase offset puts the sine at -1 when t = 1, so
        // the curve arrives at 1 at full swing.
        case Ease::InElastic: return -pow(2.0f, 10.0f * t - 10.0f) * sin((t * 10.0f - 10.75f) * kElastic);
        case Ease::OutElastic: return pow(2.0f, -10.0f * t) * sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic:
            return t < 0.5f ? -(pow(2.0f, 20.0f * t - 10.0f) * sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f
                            : (pow(2.0f, -20.0f * t + 10.0f) * sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f +
                                  1.0f;
        case Ease::InBounce: return 1.0f - outBounce(1.0f - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed and half height; they join at 0.5.
            return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only for a value outside the enumerators, which then plays linearly.
    return t;
}

// Squashes table entries one by one until a match, building a string for each; an unknown name
// gives nullopt.
std::optional<Ease> easeFromName(std::string_view name) {
    std::string key = squash(name);
    for (size_t i = 0; i < kNames.size(); ++i)
        if (squash(kNames[i]) == key) return static_cast<Ease>(i);
    return std::nullopt;
}

// An out-of-range value gives an empty view, and a negative one is caught too because the cast
// makes it huge. The views point at literals and stay valid.
std::string_view easeName(Ease ease) {
    auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace eng
