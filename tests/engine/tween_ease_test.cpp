/*
 * Holds the easing curves to three contracts: exact end points, agreement with the published
 * formulas between them, and names that can be read back. The end and name checks walk one shared
 * list of curves, while the formula check runs on a table of single points whose expected values
 * are computed in double precision. A last group of inequalities pins down which curves may leave
 * the range from 0 to 1, so a clamp on the result would be noticed.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

// The end-point and name tests cover only what is listed here, so a new curve has to be added to
// be checked by them.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InBack,     Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(TweenEase, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(std::string(easeName(e)));
        // Exact equality is deliberate, because a finished tween should land on its end value.
        // Some formulas miss by themselves: InExpo as 2^(10t - 10) gives about 0.001 at t = 0.
        EXPECT_EQ(evaluateEase(e, 0.0f), 0.0f);
        EXPECT_EQ(evaluateEase(e, 1.0f), 1.0f);
        // Outside [0, 1] the ends hold.
        EXPECT_EQ(evaluateEase(e, -0.5f), 0.0f);
        EXPECT_EQ(evaluateEase(e, 1.5f), 1.0f);
    }
}

// One sample of one curve. t is a float, as the evaluator takes it, while expected stays double so
// the reference adds almost no rounding of its own.
struct Point {
    Ease ease;
    float t;
    double expected;  // worked out from the curve's formula
};
// GoogleTest finds this by argument-dependent lookup and prints a readable parameter instead of
// the raw bytes of the struct.
void PrintTo(const Point& p, std::ostream* os) { *os << easeName(p.ease) << '@' << p.t; }

class TweenEaseMidpoints : public ::testing::TestWithParam<Point> {};

TEST_P(TweenEaseMidpoints, MatchTheFormula) {
    const Point& p = GetParam();
    // The tolerance leaves room for float rounding and little else; a wrong constant in a curve
    // shifts the result by far more.
    EXPECT_NEAR(evaluateEase(p.ease, p.t), p.expected, 2e-6) << easeName(p.ease) << " at " << p.t;
}

const double kPi = 3.14159265358979323846;
// kC1 enters the InBack and OutBack values, and the larger kC2, about 2.595, the InOutBack value.
const double kC1 = 1.70158, kC2 = kC1 * 1.525;

INSTANTIATE_TEST_SUITE_P(
    Penner, TweenEaseMidpoints,
    ::testing::Values(
        Point{Ease::Linear, 0.3f, 0.3}, Point{Ease::InSine, 0.5f, 1 - std::cos(kPi / 4)},
        Point{Ease::OutSine, 0.5f, std::sin(kPi / 4)}, Point{Ease::InOutSine, 0.25f, (1 - std::cos(kPi / 4)) / 2},
        Point{Ease::InQuad, 0.5f, 0.25}, Point{Ease::OutQuad, 0.5f, 0.75}, Point{Ease::InOutQuad, 0.25f, 0.125},
        Point{Ease::InOutQuad, 0.75f, 0.875}, Point{Ease::InCubic, 0.5f, 0.125}, Point{Ease::OutCubic, 0.5f, 0.875},
        Point{Ease::InOutCubic, 0.25f, 0.0625}, Point{Ease::InQuart, 0.5f, 0.0625},
        Point{Ease::OutQuart, 0.5f, 0.9375}, Point{Ease::InOutQuart, 0.75f, 1 - 0.5 * 0.0625},
        Point{Ease::InQuint, 0.5f, 0.03125}, Point{Ease::OutQuint, 0.5f, 0.96875},
        Point{Ease::InOutQuint, 0.25f, 16 * std::pow(0.25, 5)}, Point{Ease::InExpo, 0.5f, std::pow(2.0, -5)},
        Point{Ease::OutExpo, 0.5f, 1 - std::pow(2.0, -5)}, Point{Ease::InOutExpo, 0.25f, std::pow(2.0, -5) / 2},
        Point{Ease::InCirc, 0.5f, 1 - std::sqrt(0.75)}, Point{Ease::OutCirc, 0.5f, std::sqrt(0.75)},
        Point{Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75)) / 2},
        Point{Ease::InBack, 0.5f, (kC1 + 1) * 0.125 - kC1 * 0.25},
        Point{Ease::OutBack, 0.5f, 1 + (kC1 + 1) * -0.125 + kC1 * 0.25},
        Point{Ease::InOutBack, 0.25f, 0.25 * ((kC2 + 1) * 0.5 - kC2) / 2},
        Point{Ease::InElastic, 0.5f, -std::pow(2.0, -5) * std::sin((5 - 10.75) * 2 * kPi / 3)},
        Point{Ease::OutElastic, 0.5f, std::pow(2.0, -5) * std::sin((5 - 0.75) * 2 * kPi / 3) + 1},
        Point{Ease::InOutElastic, 0.25f, -std::pow(2.0, -5) * std::sin((5 - 11.125) * 2 * kPi / 4.5) / 2},
        Point{Ease::OutBounce, 0.2f, 7.5625 * 0.04}, Point{Ease::OutBounce, 0.5f, 0.765625},
        Point{Ease::OutBounce, 0.9f, 7.5625 * std::pow(0.9 - 2.25 / 2.75, 2) + 0.9375},
        Point{Ease::InBounce, 0.5f, 1 - 0.765625}, Point{Ease::InOutBounce, 0.25f, (1 - 0.765625) / 2}));

TEST(TweenEase, OvershootingCurvesLeaveTheUnitRange) {
    // By the formula InBack at 0.2 is about -0.047, OutBack at 0.8 mirrors it at 1.047, and
    // OutElastic at 0.1 is 1.25.
    EXPECT_LT(evaluateEase(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(evaluateEase(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(TweenEase, NamesAreReadInAnyCommonSpelling) {
    struct Case {
        const char* name;
        std::optional<Ease> ease;
    };
    // Case, underscores and hyphens do not matter, but the whole name must match: a trailing
    // digit, an empty string or the bare prefix "Out" gives nullopt.
    const Case cases[] = {
        {"OutSine", Ease::OutSine},      {"outSine", Ease::OutSine},       {"out_sine", Ease::OutSine},
        {"OUT-SINE", Ease::OutSine},     {"linear", Ease::Linear},         {"InOutElastic", Ease::InOutElastic},
        {"in_out_bounce", Ease::InOutBounce}, {"outsine2", std::nullopt}, {"", std::nullopt},
        {"Out", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(easeFromName(c.name), c.ease) << '"' << c.name << '"';
    // The round trip also shows that no two listed curves share a name, since one of them would
    // then read back as the other.
    for (Ease e : kAll) EXPECT_EQ(easeFromName(easeName(e)), e);
}

}  // namespace
}  // namespace eng
