// The in-run displays: the life feedback (damage, recovery, low health,
// death), the health bar's colours, the gauge's phase markers and eraser,
// and the weapon-level icons.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/format.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "stageworld/enemies/a_boss.h"
#include "stageworld/map/player_camera.h"
#include "stageworld/map/player_health_feedback.h"
#include "stageworld/ui/health_displays.h"
#include "stageworld/ui/progress_gauge.h"
#include "tests/stageworld/stage_test_support.h"

namespace sw::testing {
namespace {

// Writes down what the feedback was asked to play.
class FeedbackLog : public eng::ComponentT<FeedbackLog, PlayerHealthFeedback> {
public:
    std::vector<std::string> calls;

protected:
    // Hundredths are enough to tell the fractions apart.
    static std::string hundredths(float f) { return eng::formatGeneral(std::round(f * 100) / 100); }
    // The overrides only take notes, so the decisions under test stay those of OnLifeChange().
    // Losses arrive as negative fractions of the full life.
    void PlayTakeDamageFeedback(float f) override { calls.push_back("damage " + hundredths(f)); }
    void PlayRecoverLifeFeedback(float f) override { calls.push_back("recover " + hundredths(f)); }
    void PlayLowHealthFeedback(bool low) override { calls.push_back(low ? "low" : "not low"); }
    void PlayDeathFeedback() override { calls.push_back("death"); }
};

// Follows one life through every kind of change and compares the whole list of calls, so an extra
// call or a wrong order fails as well.
TEST(HealthFeedback, LifeChangesBecomeDamageRecoveryLowHealthAndOneDeath) {
    eng::testing::TestWorld tw;
    FeedbackLog& f = tw.world().create("Feedback").addComponent<FeedbackLog>();
    f.OnLifeChange(10, 10);  // the first call counts from this life
    f.OnLifeChange(8, 10);
    // The threshold is 15 % of the full life: 1.5 out of 10.
    EXPECT_FLOAT_EQ(f.lowHealthThreshold(), 1.5f);
    f.OnLifeChange(2, 10);
    // From 2 to 1 is a loss of a tenth, noted first, and then the crossing is noted as "low". The
    // small recovery to 1.2 stays below the line and brings only "recover 0.02".
    f.OnLifeChange(1, 10);  // down across 1.5
    f.OnLifeChange(1.2f, 10);
    f.OnLifeChange(3, 10);  // back above it
    // The fatal blow is reported as a death alone, with no damage call for the 3 points lost.
    f.OnLifeChange(0, 10);
    f.OnLifeChange(-1, 10);  // dead already: no second death
    const std::vector<std::string> expected = {"damage -0.2", "damage -0.6", "damage -0.1", "low",
                                               "recover 0.02", "recover 0.18", "not low", "death"};
    EXPECT_EQ(f.calls, expected);
    // The life is still recorded after the death, although nothing more is played.
    EXPECT_FLOAT_EQ(f.lastHealth(), -1);
}

TEST(HealthFeedback, TheCameraShakesByTheSizeOfTheHitAndStopsAtTheDeath) {
    eng::testing::TestWorld tw;
    eng::SceneObject& cam = tw.world().create("Camera");
    CameraShake& shake = cam.addComponent<CameraShake>();
    CameraPlayerHealthFeedback& f = cam.addComponent<CameraPlayerHealthFeedback>();
    f.m_cameraShaker = &shake;
    f.m_minCameraShake = 0.1f;
    f.m_maxCameraShake = 0.5f;
    f.m_minDamageMultiplier = 0.1f;
    f.m_maxDamageMultiplier = 0.5f;
    struct Row {
        float from, to;
        float amount;
    } rows[] = {{10, 9.5f, 0.14f}, {10, 8, 0.18f}, {10, 1, 0.3f}};
    // The clamped hit is the fraction of the way from 0.1 to 0.5. A loss of 0.05 counts as 0.1 and
    // gives 0.1 + 0.1 * 0.4 = 0.14; 0.2 gives 0.18; 0.9 counts as 0.5 and gives 0.3.
    for (const Row& r : rows) {
        // Brings the life to the row's start. The stop that follows clears any shake still
        // running, so the one measured belongs to the hit.
        f.OnLifeChange(r.from, 10);
        shake.StopCameraShake();
        f.OnLifeChange(r.to, 10);
        EXPECT_TRUE(shake.shaking());
        EXPECT_FLOAT_EQ(shake.currentShakeDuration, f.m_hitShakeDuration);
        // The size of the hit, clamped to 0.1..0.5, picks the amount.
        EXPECT_NEAR(shake.currentShakeAmount, r.amount, 1e-5f) << r.to;
    }
    // The last row left the camera shaking, and the death has to end that.
    f.OnLifeChange(0, 10);
    EXPECT_FALSE(shake.shaking());
}

TEST(HealthBar, TheColourIsTheStateBelowTheLastThresholdAboveTheLife) {
    eng::testing::TestWorld tw;
    UIPlayerHealth& bar = tw.world().create("Bar").addComponent<UIPlayerHealth>();
    const eng::Color green{0, 1, 0, 1}, amber{1, 0.7f, 0, 1}, red{1, 0, 0, 1};
    // Each state is a colour and a threshold, from the highest down. At 45 the thresholds 100 and
    // 60 lie above the life, and the last of them gives amber. A life equal to a threshold is not
    // below it, so 60 is still green, and a full 100 falls to the first state.
    bar.m_states = {{green, 100}, {amber, 60}, {red, 30}};
    struct Row {
        float percent;
        eng::Color color;
    } rows[] = {{100, green}, {61, green}, {60, green}, {45, amber}, {30, amber}, {20, red}, {0, red}};
    for (const Row& r : rows) EXPECT_EQ(bar.colorFor(r.percent), r.color) << r.percent;
}

// Puts together a gauge with its three bars and the parent for its markers, wired by hand. The
// frame at the end lets the parts start before a test uses them.
struct GaugeFixture : StageFixture {
    UIGameProgressGauge* gauge = nullptr;
    UIGameProgressGaugeRect *stage = nullptr, *boss = nullptr, *eraser = nullptr;
    Player* p = nullptr;

    GaugeFixture() {
        buildShell();
        p = &spawnPlayer();
        eng::SceneObject& g = world().create("Gauge");
        g.addComponent<eng::ui::RectTransform>();
        gauge = &g.addComponent<UIGameProgressGauge>();
        // Returns a pointer to a component that the scene owns, so it stays good as long as the
        // bar's object does.
        auto bar = [&](const char* name) {
            eng::SceneObject& o = world().create(name, &g.transform());
            o.addComponent<eng::ui::RectTransform>();
            UIGameProgressGaugeRect& r = o.addComponent<UIGameProgressGaugeRect>();
            r.m_image = &o.addComponent<eng::ui::Image>();
            return &r;
        };
        gauge->m_stageProgression = stage = bar("Stage");
        gauge->m_bossHealth = boss = bar("Boss");
        gauge->m_bossHealthEraser = eraser = bar("Eraser");
        eng::SceneObject& markers = world().create("Markers", &g.transform());
        markers.addComponent<eng::ui::RectTransform>().place({0, 0.5f}, {800, 40}, {0, 0});
        gauge->m_markerParent = &markers;
        tw.frame();
    }
    ABoss& bossAt(std::vector<float> thresholds) {
        eng::SceneObject& o = world().create("Boss");
        // The boss stays inactive: the gauge needs its phases, not its behaviour.
        o.setActive(false);
        ABoss& b = o.addComponent<ABoss>();
        for (float t : thresholds) {
            Phase ph;
            ph.lifePercentage = t;
            b.m_phases.push_back(std::move(ph));
        }
        return b;
    }
};

TEST_F(GaugeFixture, MarkersOnlyForPhasesBelowTheFullBar) {
    // A phase at 100 begins with the full bar and needs no marker, so three phases give two
    // markers.
    ABoss& b = bossAt({100, 60, 30});
    gauge->OnBossBegin(b);
    ASSERT_EQ(gauge->markers(), 2);
    EXPECT_FLOAT_EQ(gauge->markerAt(0), 60);
    EXPECT_FLOAT_EQ(gauge->markerAt(1), 30);
    EXPECT_TRUE(gauge->bossShown());
    // The next wave's progress takes the boss bars and the markers away.
    gauge->OnProgress(5, 6);
    EXPECT_EQ(gauge->markers(), 0);
    EXPECT_FALSE(gauge->bossShown());
}

TEST_F(GaugeFixture, TheEraserKeepsUpWithSmallHitsAndTrailsBigOnes) {
    ABoss& b = bossAt({100});
    gauge->OnBossBegin(b);  // no way in: filled at once
    tw.frame();
    ASSERT_FLOAT_EQ(boss->value(), 100);
    ASSERT_FLOAT_EQ(eraser->value(), 100);
    // Boss bar and eraser move together here, since a loss this small is not worth a trail.
    gauge->OnBossLife(99.85f, 100);  // 0.15 %: at once
    EXPECT_FLOAT_EQ(boss->value(), 99.85f);
    EXPECT_FLOAT_EQ(eraser->value(), 99.85f);
    // A loss of nearly 20 % moves the boss bar at once and leaves the eraser behind. It still
    // stands at 0.2 s, is on its way at 0.5 s and has caught up by 0.8 s.
    gauge->OnBossLife(80, 100);
    EXPECT_FLOAT_EQ(boss->value(), 80);
    tw.advance(0.2f);
    EXPECT_FLOAT_EQ(eraser->value(), 99.85f);  // still waiting out the delay
    tw.advance(0.3f);
    EXPECT_LT(eraser->value(), 99.85f);
    EXPECT_GT(eraser->value(), 80);
    tw.advance(0.3f);
    EXPECT_NEAR(eraser->value(), 80, 1e-3f);
}

TEST_F(GaugeFixture, WaveProgressFillsTheStageBar) {
    // 3 waves out of 6 make 50 %. The bar takes time to get there, so it is read a little over a
    // second later.
    gauge->OnProgress(3, 6);
    tw.advance(1.05f);
    EXPECT_NEAR(stage->value(), 50, 1e-3f);
}

TEST_F(GaugeFixture, WeaponIconsFollowUpgradesAndDowngrades) {
    eng::SceneObject& o = world().create("Icons");
    // The object stays inactive until its colours and all five icons are in place, so the
    // component does not start on a half-filled list.
    o.setActive(false);
    UIGameWeaponLevel& w = o.addComponent<UIGameWeaponLevel>();
    const eng::Color green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    w.upgradesColor = {green, blue};
    for (int i = 0; i < 5; ++i) {
        eng::SceneObject& icon = world().create("Icon", &o.transform());
        icon.setActive(false);
        w.icons.emplace_back(&icon.addComponent<eng::ui::Image>());
    }
    o.setActive(true);
    tw.frame();
    EXPECT_EQ(w.shown(), 1);  // stage level 0 starts with the spread shot at level 1
    EXPECT_EQ(w.icons[0]->color(), blue);
    // The events are raised directly, without a player picking anything up. The last level sent
    // decides how many icons show: 4 after these three, and 1 after the downgrade below.
    Player::onWeaponUpgrade()(1, 2);
    Player::onWeaponUpgrade()(0, 3);
    Player::onWeaponUpgrade()(1, 4);
    EXPECT_EQ(w.shown(), 4);
    EXPECT_EQ(w.icons[1]->color(), green);
    EXPECT_EQ(w.icons[2]->color(), blue);
    Player::onWeaponDownGrade()(1, 1);
    EXPECT_EQ(w.shown(), 1);
    EXPECT_TRUE(w.icons[0]->sceneObject().activeSelf());
    // Clearing goes below the starting level and leaves no icon shown.
    w.Clear();
    EXPECT_EQ(w.shown(), 0);
}

}  // namespace
}  // namespace sw::testing
