// Strikes: the warning's animation fires the strike when it has finished
// appearing; each strike's damage area is live for its own window, and only
// then does it kill the hero; the rock stays dangerous where it fell.
#include <gtest/gtest.h>

#include "enemies/hazards/danger_warning_script.h"
#include "engine/anim/animator.h"
#include "tests/enemies/hazard_test_support.h"

namespace rs::testing {
namespace {

struct StrikeCase {
    const char* name;
    float fireToDamage;    // seconds from the warning's finish to the damage
    float damageSeconds;   // 0: stays on
    SFXType sound;
    bool removed;          // the strike object goes after it is done
};

void PrintTo(const StrikeCase& c, std::ostream* os) { *os << c.name; }

// What one strike did, frame by frame.
struct Trace {
    int finishFrame = -1, onFrame = -1, offFrame = -1, heroDeathFrame = -1;
};

struct StrikeTest : HazardFixture, ::testing::WithParamInterface<StrikeCase> {
    // Runs `frames` frames, noting when the warning finished, when the damage
    // area was on, and when `hero` died.
    Trace run(eng::SceneObject& strike, const Hero& h, int frames) {
        Trace t;
        auto* warning = childNamed(strike, "Warning")->getComponent<DangerWarningScript>();
        int frame = 0;
        warning->finishedAction.add([&] { t.finishFrame = frame; });
        eng::Ref<eng::SceneObject> area = childNamed(strike, "AreaDmg");
        for (frame = 1; frame <= frames; ++frame) {
            tw.frame();
            const bool on = area && area->activeInHierarchy();
            if (on && t.onFrame < 0) t.onFrame = frame;
            if (!on && t.onFrame >= 0 && t.offFrame < 0) t.offFrame = frame;
            if (h.player->isDead && t.heroDeathFrame < 0) t.heroDeathFrame = frame;
        }
        return t;
    }
};

TEST_P(StrikeTest, TheWarningFiresTheStrikeAndTheAreaKillsOnlyWhileItIsOn) {
    const StrikeCase& c = GetParam();
    Hero standing = hero({0, 0});
    Hero late = hero({4, 4});
    eng::Ref<eng::SceneObject> strike = &spawn(c.name, {0, 0});

    Trace t = run(*strike, standing, 150);
    ASSERT_GT(t.finishFrame, 0) << "the warning's animation calls FinishSpawn";
    ASSERT_GT(t.onFrame, 0);
    // The strike follows the finish by its own delay (a frame or two of
    // routine and tween hand-over aside).
    const float fireToDamage = float(t.onFrame - t.finishFrame) * kFrame;
    EXPECT_GE(fireToDamage, c.fireToDamage - 1e-4f);
    EXPECT_LE(fireToDamage, c.fireToDamage + 2 * kFrame + 1e-4f);
    if (c.damageSeconds > 0) {
        ASSERT_GT(t.offFrame, 0);
        EXPECT_NEAR(float(t.offFrame - t.onFrame) * kFrame, c.damageSeconds, kFrame + 1e-4f);
    } else {
        EXPECT_EQ(t.offFrame, -1) << "the area stays on";
    }

    // The hero standing on the spot dies when the area comes on, not before.
    ASSERT_GT(t.heroDeathFrame, 0);
    EXPECT_GE(t.heroDeathFrame, t.onFrame);
    EXPECT_LE(t.heroDeathFrame, t.onFrame + 2);
    EXPECT_EQ(soundCount(c.sound), 1);

    // A hero that walks onto the spot after the window only dies where the area stays.
    late.moveTo({0, 0});
    tw.frames(30);
    EXPECT_EQ(late.player->isDead, c.damageSeconds == 0);

    tw.advance(1.5f);
    EXPECT_EQ(!strike, c.removed);
}

INSTANTIATE_TEST_SUITE_P(Strikes, StrikeTest,
                         ::testing::Values(StrikeCase{"MeteorStrike", 0.7f, 0.2f, SFXType::RockStrike, true},
                                           StrikeCase{"RockStrike", 0.7f, 0, SFXType::RockStrike, false},
                                           StrikeCase{"LightningStrike", 0.5f, 0.1f, SFXType::LightningStrike, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HazardFixture, AHeroBesideTheStrikeIsNeverHurt) {
    Hero beside = hero({1.6f, 0});
    spawn("MeteorStrike", {0, 0});
    spawn("LightningStrike", {0, 0});
    tw.advance(3);
    EXPECT_FALSE(beside.player->isDead);
}

TEST_F(HazardFixture, TheMeteorFallsOntoTheSpotWhileTheWarningShows) {
    eng::SceneObject& strike = spawn("MeteorStrike", {1, 2});
    eng::Ref<eng::SceneObject> meteor = childNamed(strike, "Meteor");
    auto* warning = childNamed(strike, "Warning")->getComponent<DangerWarningScript>();
    bool finished = false;
    warning->finishedAction.add([&] { finished = true; });
    ASSERT_GT(framesUntil([&] { return finished; }), 0);
    ASSERT_TRUE(meteor->activeSelf()) << "shown as it starts to fall";
    const float start = meteor->transform().localPosition().y;
    EXPECT_GT(start, 5) << "from high above the spot";
    tw.advance(0.35f);
    const float halfway = meteor->transform().localPosition().y;
    EXPECT_LT(halfway, start);
    EXPECT_GT(halfway, start * 0.5f) << "ease-in: it gathers speed";
    tw.advance(0.4f);
    EXPECT_FALSE(meteor->activeSelf()) << "hidden at the impact";
    EXPECT_FLOAT_EQ(meteor->transform().localPosition().y, 0);
}

TEST_F(HazardFixture, TheWarningFadesOutItsDelayAfterFinishing) {
    eng::SceneObject& sign = spawn("DangerWarning");
    auto* warning = childNamed(sign, "Warning")->getComponent<DangerWarningScript>();
    eng::Animator* animator = warning->animator.get();
    ASSERT_NE(animator, nullptr);
    int finishedAt = -1, frame = 0;
    warning->finishedAction.add([&] { finishedAt = frame; });
    int fadeAt = -1;
    for (frame = 1; frame <= 120 && fadeAt < 0; ++frame) {
        tw.frame();
        if (animator->currentState(0) != "Appear") fadeAt = frame;
    }
    ASSERT_GT(finishedAt, 0);
    ASSERT_GT(fadeAt, 0);
    EXPECT_EQ(animator->currentState(0), "FadeOut");
    EXPECT_NEAR(float(fadeAt - finishedAt) * kFrame, warning->delayedFadeout, kFrame + 1e-4f);
}

}  // namespace
}  // namespace rs::testing
