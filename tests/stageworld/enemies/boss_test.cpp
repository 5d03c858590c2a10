// Bosses: the way in, phases by life threshold, patterns by time and lock,
// the death in coin bursts.
#include <gtest/gtest.h>

#include "engine/services/log.h"
#include "stageworld/behaviour/entity_behaviour_graph.h"
#include "tests/stageworld/behaviour/behaviour_test_support.h"
#include "tests/stageworld/enemies/enemy_test_support.h"

namespace sw::testing {
namespace {

// Supplies bosses whose behaviours only record. pattern() wraps one RecordingBehaviour, phase()
// groups patterns under a life threshold, and boss() puts one phase on the boss for each
// threshold. The boss stays inactive until the test calls activate(), so phases, speed and
// position can still be changed before it starts.
struct BossFixture : EnemyFixture {
    std::shared_ptr<Log> log = std::make_shared<Log>();
    Player* p = nullptr;

    BossFixture() {
        p = &spawnPlayer();
        // Life exactly as authored: thresholds read as the percentages they are.
        content->config.game.enemySettings.ignoreStageScale = true;
        content->config.game.enemySettings.ignoreLevelScale = true;
    }

    // The name serves twice: it labels the pattern and prefixes what its behaviour writes to the
    // shared log, as in "P0.Begin".
    Pattern pattern(const std::string& name, float time) {
        Pattern pat;
        pat.name = name;
        pat.time_ = time;
        pat.m_behaviours.push_back(std::make_unique<RecordingBehaviour>(name, log));
        return pat;
    }
    Phase phase(float percent, std::vector<Pattern> patterns) {
        Phase ph;
        ph.lifePercentage = percent;
        // Patterns own their behaviours through unique pointers, so they can be moved into the
        // phase but not copied.
        ph.patterns = std::move(patterns);
        return ph;
    }
    // A boss already at its stop line, with phases at the given thresholds.
    ABoss& boss(std::vector<float> thresholds, eng::Vec3 at = {0, 2, 0}) {
        ABoss& b = enemy<ABoss>(at, 0);
        // With 100 life and no scaling, a point of damage is one per cent, so the thresholds can
        // be compared with the damage directly.
        b.m_baseLife = 100;
        b.m_stageMinLifeMulitplier = b.m_stageMaxLifeMultiplier = 1;
        b.m_lifeLevelScale = 0;
        b.m_distToStop = 3;
        b.SetTarget(p);
        for (size_t i = 0; i < thresholds.size(); ++i)
            b.m_phases.push_back(phase(thresholds[i], {pattern("P" + std::to_string(i), 100)}));
        return b;
    }
    // The cast holds because pattern() puts nothing but a RecordingBehaviour into a pattern. Ask
    // for it once the phases are on the boss, as the lookup goes through b.m_phases.
    RecordingBehaviour& recorder(ABoss& b, int phase, int pattern = 0) {
        return static_cast<RecordingBehaviour&>(*b.m_phases[size_t(phase)].patterns[size_t(pattern)].m_behaviours[0]);
    }
};

TEST_F(BossFixture, ABossFliesInInvincibleStopsAtItsLineAndBeginsItsFirstPhase) {
    ABoss& b = boss({100}, {0, 7, 0});
    b.m_speed = 2;
    b.m_startAngle = 270;
    b.m_invicibilityDistance = 100;  // the enemies' entry rule does not cut a boss's way in short
    int begun = 0;
    // The event is shared by all bosses, so the handler counts only this one. It also refers to a
    // local variable and has to be removed before the test returns.
    auto id = ABoss::onBegin().add([&](ABoss& x) { begun += &x == &b; });
    activate(b);
    // The beginning is announced on activation, while the boss is still at the top, and not on its
    // arrival.
    EXPECT_EQ(begun, 1);
    // The duration is the height to cover over the downward speed: from 7 to 3 at 2 a second is 2
    // s.
    EXPECT_NEAR(b.arrivalDuration(), (7 - 3) / 2.0f, 0.05f);
    while (!b.arrived()) {
        // Checked on each frame of the way in, so a gap in the invincibility of even one frame
        // would fail the test.
        EXPECT_TRUE(b.invincible());
        tw.frame();
    }
    EXPECT_FALSE(b.invincible());
    EXPECT_EQ(b.rigidbody()->velocity, (eng::Vec2{0, 0}));
    EXPECT_LE(b.transform().position().y, 3.0f);
    // The boss stops on the first frame that finds it at or below its line, hence slightly under 3
    // and not exactly on it.
    EXPECT_GT(b.transform().position().y, 2.9f);
    EXPECT_EQ(log->front(), "P0.Begin");
    ABoss::onBegin().remove(id);
}

TEST_F(BossFixture, ABossThatDoesNotMoveVerticallyHasNoArrivalToWaitFor) {
    ABoss& b = boss({100}, {0, 7, 0});
    b.m_speed = 2;  // the class default angle flies sideways
    activate(b);
    // Sideways flight has no downward speed to divide the height by. The answer is then zero, even
    // though the boss starts 4 above its line.
    EXPECT_EQ(b.arrivalDuration(), 0.0f);
}

TEST_F(BossFixture, PhasesChangeWhenLifeFallsBelowEachThreshold) {
    ABoss& b = boss({100, 60, 30});
    std::vector<int> begun;
    auto id = ABoss::onPhaseBegin().add([&](int ph) { begun.push_back(ph); });
    activate(b);
    // One frame is enough to arrive, because boss() places it at height 2, already below its line
    // at 3.
    tw.frame();
    ASSERT_TRUE(b.arrived());
    struct Step { float damage; int phaseAfterOneFrame; };
    // Life goes 61, 59.5, 49.5, 30.5, 29.5. The steps land just above and just below 60 and 30,
    // and the third shows that damage between two thresholds changes nothing.
    for (Step s : {Step{39, 0}, Step{1.5f, 1}, Step{10, 1}, Step{19, 1}, Step{1, 2}}) {
        b.TakeDamages(s.damage, &p->sceneObject());
        tw.frame();
        EXPECT_EQ(b.currentPhase(), s.phaseAfterOneFrame) << "at " << b.HealthPercent() * 100 << "%";
    }
    // The first phase is announced as well, and none is announced twice.
    EXPECT_EQ(begun, (std::vector<int>{0, 1, 2}));
    ABoss::onPhaseBegin().remove(id);
}

TEST_F(BossFixture, ASuddenDropMovesOnePhasePerFrame) {
    ABoss& b = boss({100, 60, 30});
    activate(b);
    tw.frame();
    b.TakeDamages(80, &p->sceneObject());  // 20 %
    // At 20 % both remaining thresholds, 60 and 30, are already passed. Phase 1 still gets its own
    // frame before phase 2, so no phase is skipped.
    tw.frame();
    EXPECT_EQ(b.currentPhase(), 1);
    tw.frame();
    EXPECT_EQ(b.currentPhase(), 2);
    tw.frame();
    EXPECT_EQ(b.currentPhase(), 2);  // the last phase stays
}

TEST_F(BossFixture, ALockedPhaseHoldsThePhaseChangeUntilItLetsGo) {
    ABoss& b = boss({100, 60});
    activate(b);
    tw.frame();
    // The lock is held by the behaviour of the running phase. Life then falls to 50, below the
    // threshold of 60, so the lock alone keeps phase 1 from beginning.
    recorder(b, 0).lock();
    b.TakeDamages(50, &p->sceneObject());
    tw.frames(5);
    EXPECT_EQ(b.currentPhase(), 0);
    recorder(b, 0).unlock();
    // The threshold is looked at again on the next frame, so the change that was held back is not
    // lost.
    tw.frame();
    EXPECT_EQ(b.currentPhase(), 1);
}

TEST_F(BossFixture, PatternsRunForTheirTimeAndALockedOneChangesWhenItLetsGo) {
    ABoss& b = boss({});
    b.m_phases.push_back(phase(100, {pattern("A", 0.5f), pattern("B", 0.5f)}));
    activate(b);
    tw.frame();
    Phase& ph = b.m_phases[0];
    // Slightly more than the 0.5 s of A, to allow for the frame on which the change happens.
    tw.advance(0.52f);
    EXPECT_EQ(ph.currentPatternIndex(), 1);
    // B holds a lock when its time is up: the phase waits, then moves on at the release.
    recorder(b, 0, 1).lock();
    tw.advance(0.6f);
    EXPECT_EQ(ph.currentPatternIndex(), 1);
    eng::LogCapture capture;
    // No frame follows the release, so the change to the next pattern must happen inside unlock()
    // itself. After the last pattern the order wraps from 1 to 0 and the timer starts again.
    recorder(b, 0, 1).unlock();
    EXPECT_EQ(ph.currentPatternIndex(), 0);
    EXPECT_EQ(ph.timer(), 0.0f);
    // The deferral was used once: B, locked and released again later, keeps its full time.
    tw.advance(0.52f);
    EXPECT_EQ(ph.currentPatternIndex(), 1);
    recorder(b, 0, 1).lock();
    // This release comes well before the time of B is up, so it has no overdue change to carry
    // out.
    recorder(b, 0, 1).unlock();
    EXPECT_EQ(ph.currentPatternIndex(), 1);
    tw.advance(0.3f);
    EXPECT_EQ(ph.currentPatternIndex(), 1);
}

TEST_F(BossFixture, RandomPhasesPickEveryPatternInTime) {
    ABoss& b = boss({});
    Phase ph = phase(100, {pattern("A", 0.05f), pattern("B", 0.05f), pattern("C", 0.05f)});
    // Set before the phase is moved onto the boss, since ph is empty of patterns afterwards.
    ph.randomPhase = true;
    b.m_phases.push_back(std::move(ph));
    activate(b);
    std::set<int> seen;
    // A pattern lasts only 0.05 s, so 200 frames hold many draws. A draw may repeat the last
    // pattern, but missing one of three throughout is very unlikely.
    for (int i = 0; i < 200; ++i) {
        tw.frame();
        seen.insert(b.m_phases[0].currentPatternIndex());
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(BossFixture, ADeadBossDropsItsCoinsInBurstsOfATenth) {
    ABoss& b = boss({100});
    activate(b);
    tw.frame();
    // Exactly 20 coins, fives never used, so every pickup is one coin.
    content->assets.coinsPrefabs = {"coin1"};
    b.setCoinsToDrop(20);
    int bossDeaths = 0, enemyDeaths = 0;
    auto a = ABoss::onBossDied().add([&](ABoss&) { ++bossDeaths; });
    auto e = AEnemy::onDied().add([&](AEnemy&) { ++enemyDeaths; });
    b.TakeDamages(1000, &p->sceneObject());
    // The first burst falls within the killing blow itself, before time advances, so the list
    // begins with a value read at once.
    std::vector<int> bursts{drops().coins};
    for (int i = 0; i < 9; ++i) {
        tw.advance(0.1f);
        bursts.push_back(drops().coins);
    }
    // These are running totals. A tenth of what is left, in whole coins, is 20 / 10 = 2, then 18 /
    // 10 = 1 and so on down to 10 left. The tenth burst gives out the whole remainder, so nothing
    // is lost to rounding.
    EXPECT_EQ(bursts, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 20}));
    // Falling off the field on its way out tells nobody again.
    eng::Ref<eng::SceneObject> ref(&b.sceneObject());
    tw.advance(4.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(bossDeaths, 1);
    EXPECT_EQ(enemyDeaths, 1);  // once, though the death runs in two steps
    // Both handlers refer to counters of this test, while the events live on after it.
    ABoss::onBossDied().remove(a);
    AEnemy::onDied().remove(e);
}

TEST_F(BossFixture, PhasesFreezeWhileTheTargetIsDead) {
    ABoss& b = boss({100, 60});
    activate(b);
    tw.frame();
    // Only the flag changes, the player object stays. Life then falls to 50, below the threshold
    // of 60, but the phase does not move until the flag is cleared.
    p->m_destroyed = true;
    b.TakeDamages(50, &p->sceneObject());
    tw.frames(3);
    EXPECT_EQ(b.currentPhase(), 0);
    p->m_destroyed = false;
    tw.frame();
    EXPECT_EQ(b.currentPhase(), 1);
}

TEST_F(BossFixture, TheBasicBossScalesWithTheStageLevelAlone) {
    struct Case { int level; bool ignore; float life, damage; };
    // Level 3 adds exactly three steps: 60 + 75 = 135 life and 1 + 1.5 = 2.5 damage. Unlike the
    // common enemy, there is no random spread around the level, so the values are compared
    // directly.
    for (Case c : {Case{0, false, 60, 1}, Case{3, false, 60 + 3 * 25, 1 + 3 * 0.5f}, Case{3, true, 60, 1}}) {
        // The level and the settings have to be set before activate(), where life and damage are
        // worked out.
        datas().setLevel(c.level);
        content->config.game.enemySettings.ignoreLevelScale = c.ignore;
        BasicBoss& b = enemy<BasicBoss>({0, 2, 0});
        b.m_baseLife = 60;
        b.m_lifeLevelScale = 25;
        b.m_baseDamages = 1;
        b.m_damagesLevelScale = 0.5f;
        b.Configure(1, 1.0f, false);
        activate(b);
        EXPECT_FLOAT_EQ(b.maxLife(), c.life);
        EXPECT_FLOAT_EQ(b.life(), c.life);
        EXPECT_FLOAT_EQ(b.damages(), c.damage);
        world().destroy(b.sceneObject());
        tw.frame();
    }
}

}  // namespace
}  // namespace sw::testing
