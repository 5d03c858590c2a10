// Areas: the timed area lasts its time, ends, and is removed a second later;
// the electric coil pulses once per period, and every pulse reaches a hero
// standing in it whatever the frame the coil was created on.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/hazards/aoe.h"
#include "enemies/hazards/electricity_toggle_script.h"
#include "engine/anim/animator.h"
#include "engine/services/log.h"
#include "tests/enemies/hazard_test_support.h"

namespace rs::testing {
namespace {

struct AoeTest : HazardFixture, ::testing::WithParamInterface<float> {};

TEST_P(AoeTest, EndsAfterItsTimeAndIsRemovedASecondLater) {
    const float timerEnd = GetParam();
    w.templates().addDefinitions(eng::Json::parse(R"({"TestAoe": {"builder": "Aoe", "timerEnd": )" +
                                                  std::to_string(timerEnd) + "}}"));
    Hero inside = hero({0.3f, 0});
    eng::Ref<eng::SceneObject> aoe = &spawn("TestAoe");
    eng::Animator* anim = aoe->getComponent<Aoe>()->anim.get();
    ASSERT_NE(anim, nullptr);
    EXPECT_FLOAT_EQ(aoe->getComponent<Aoe>()->timerEnd, timerEnd);

    const int dieFrame = framesUntil([&] { return anim->currentState(0) == "Die"; });
    ASSERT_GT(dieFrame, 0);
    EXPECT_NEAR(float(dieFrame) * kFrame, timerEnd, 2 * kFrame + 1e-4f);
    EXPECT_TRUE(inside.player->isDead) << "it hurt while it lasted";
    EXPECT_FALSE(childNamed(*aoe, "AreaDmg")->activeSelf()) << "not while it fades";

    const int goneFrame = framesUntil([&] { return !aoe; });
    EXPECT_NEAR(float(goneFrame) * kFrame, Aoe::kRemoveDelay, 2 * kFrame + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Durations, AoeTest, ::testing::Values(2.0f, 0.6f));

TEST_F(HazardFixture, AoeHurtsOnlyOnceItHasSpread) {
    Hero inside = hero({0, 0});
    spawn("Aoe");
    tw.advance(0.2f);
    EXPECT_FALSE(inside.player->isDead) << "still spreading";
    tw.advance(0.2f);
    EXPECT_TRUE(inside.player->isDead);
}

struct Pulses {
    int count = 0;      // times the damage object came on
    int longest = 0;    // frames the longest pulse lasted
};

Pulses watchPulses(HazardScene& f, eng::SceneObject& coil, float seconds) {
    eng::Ref<eng::SceneObject> dmg = coil.getComponent<ElectricityToggleScript>()->bulletDmgObject;
    Pulses p;
    int run = 0;
    const int frames = int(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        f.tw.frame();
        if (dmg->activeSelf()) {
            if (run++ == 0) ++p.count;
            p.longest = std::max(p.longest, run);
        } else {
            run = 0;
        }
    }
    return p;
}

struct PeriodTest : HazardFixture, ::testing::WithParamInterface<float> {};

TEST_P(PeriodTest, PulsesOncePerPeriodForAFrameOrTwo) {
    const float period = GetParam();
    eng::SceneObject& coil = spawn("Electricity");
    coil.getComponent<ElectricityToggleScript>()->timeToToggle = period;
    const Pulses p = watchPulses(*this, coil, 3);
    EXPECT_NEAR(p.count, 3 / period, 1.0f);
    EXPECT_GE(p.longest, 1);
    EXPECT_LE(p.longest, 2) << "a pulse ends as soon as a physics step has seen it";
}

INSTANTIATE_TEST_SUITE_P(Periods, PeriodTest, ::testing::Values(0.1f, 0.25f, 0.05f));

// One frame in six runs no physics step at 60 Hz; with a 0.1 s period a coil
// made on the wrong frame would pulse only on those frames.
TEST_F(HazardFixture, EveryPulseReachesTheHeroWhateverTheFrameTheCoilWasMadeOn) {
    eng::LogCapture quiet;  // every blocked death is logged
    for (int phase = 0; phase < 6; ++phase) {
        SCOPED_TRACE(phase);
        Hero inside = hero({0, 0});
        inside.player->deathAllowedFuncs.push_back([](PlayerScript&) { return false; });  // count, don't die
        tw.frames(phase);
        eng::Ref<eng::SceneObject> coil = &spawn("Electricity");
        const Pulses p = watchPulses(*this, *coil, 2);
        EXPECT_GE(p.count, 19);
        EXPECT_GE(inside.contact->shotEnters, p.count - 1) << "each pulse touches the hero";
        w.destroy(*coil);
        w.destroy(*inside.object);
        tw.frame();
    }
}

}  // namespace
}  // namespace rs::testing
