// What a boss brings along: the drone manager's chance and sides, drones
// that descend, stop and go with their boss or manager, valkyries that dive
// and fire in time with their animation.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/body2d.h"
#include "engine/scene/template_library.h"
#include "stageworld/content/shot_templates.h"
#include "stageworld/enemies/boss_drones.h"
#include "stageworld/enemies/cannons.h"
#include "stageworld/enemies/enemy_kinds.h"
#include "stageworld/shots/shot_pools.h"
#include "tests/stageworld/enemies/enemy_test_support.h"

namespace sw::testing {
namespace {

// Tries the roll without a world. rollSucceeds takes the chance value, the number of drones out
// and the roll itself, so the hundred possible rolls can be counted instead of sampled at random.
TEST(DroneChance, TheRollAgainstTheChanceValue) {
    struct Row {
        float chance;
        int alive;
        int successes;  // of the rolls 0..99
    } rows[] = {
        {1, 0, 1},      // stage 0, full life, a drone just gone: one roll in a hundred
        {75.2f, 0, 76}, // a third of life left on stage 33 after 20 s: three in four
        {75.2f, 1, 76}, // one drone out: the second comes as often once the value is 50 or more
        {49.9f, 1, 0},  // ... and never below 50
        {50, 1, 50},
        {99.3f, 0, 100},
        {99.3f, 2, 0},  // both sides taken
        {0, 0, 0},
    };
    for (const Row& r : rows) {
        int n = 0;
        // A success adds one. The expected counts pin down a strict roll < chance: 75.2 admits
        // rolls 0 to 75, which is 76 of them, 50 admits 0 to 49, and a chance of 0 does not admit
        // even roll 0.
        for (int roll = 0; roll < 100; ++roll) n += BossDroneManager::rollSucceeds(r.chance, r.alive, roll);
        EXPECT_EQ(n, r.successes) << "chance " << r.chance << ", alive " << r.alive;
    }
}

// Gives the drone tests a player and an active boss that already stands past its stop line. A test
// then calls manager() to tie a drone manager to that boss, and steers the outcome by setting the
// boss's life and the manager's clocks before it lets time run.
struct DroneFixture : EnemyFixture {
    Player* p = nullptr;
    ABoss* boss = nullptr;

    DroneFixture() {
        p = &spawnPlayer();
        // With both scales off the boss's life stays at its base of 90, so the life term of the
        // chance can be worked out by hand.
        content->config.game.enemySettings.ignoreStageScale = true;
        content->config.game.enemySettings.ignoreLevelScale = true;
        addTemplate("drone", [](eng::SceneObject& root) {
            root.setTag(eng::Tag(tags::kEnemy));
            root.addComponent<eng::Body2D>();
            root.addComponent<eng::CircleCollider2D>().radius = 0.3f;
            ShooterEnemy& s = root.addComponent<ShooterEnemy>();
            s.m_speed = 3;
            s.m_startAngle = 270;
            s.m_invicibilityDistance = 100;
            // A cadence of 1000 s is far longer than these tests run, so no drone gets to attack
            // while its movement and its end are watched.
            s.m_cadency = 1000;
            root.addComponent<BossDrone>();
        });
        // Stage 33: with the boss nearly dead and the clock full, every roll succeeds.
        SavedDatas saved;
        // Saved level 32 counts as 33 in the chance, which is exactly the cap of the stage term.
        saved.level = 32;
        datas().replaceSaved(saved);
        // At height 2 the boss is already below its stop line at 3, so the tests have no way in to
        // sit through.
        ABoss& b = enemy<ABoss>({0, 2, 0});
        b.m_distToStop = 3;
        b.m_baseLife = 90;
        b.m_stageMinLifeMulitplier = b.m_stageMaxLifeMultiplier = 1;
        b.m_lifeLevelScale = 0;
        b.SetTarget(p);
        // Activation comes last because the boss works out its life from the fields set above.
        activate(b);
        boss = &b;
    }

    // Makes a new manager on each call. The saved level has to be in place before the call, since
    // the stage difficulty can be read as soon as Setup returns.
    BossDroneManager& manager() {
        eng::SceneObject& o = world().create("Drones", EntitiesParents::enemies());
        BossDroneManager& m = o.addComponent<BossDroneManager>();
        m.m_dronePrefab = "drone";
        m.Setup(boss->sceneObject());
        return m;
    }
    // Looks the drones up afresh each time. A list kept across an advance could hold pointers to
    // drones that have gone since.
    std::vector<BossDrone*> drones() { return liveComponents<BossDrone>(world()); }
};

TEST_F(DroneFixture, TheChanceTermsFollowTheBossesLifeTheStageAndTheTime) {
    SavedDatas s;
    s.level = 40;  // past the cap of 33
    datas().replaceSaved(s);
    BossDroneManager& m = manager();
    EXPECT_EQ(m.m_stageDifficulty, 33);
    // A third of 90 life is left, so two thirds are lost: 33.3 × 2/3 = 22.22 for the life term.
    // With 33 for the stage and 20 for the seconds, the chance is 75.2.
    boss->setLife(boss->maxLife() / 3);
    // Set one frame short, because the frame below adds its own time and brings the clock to 20.
    m.m_timeSinceLastDroneKilled = 20 - tw.kFrame;
    // The clock would have to climb back from -100 before a roll could come, and this test runs
    // for only about 30 s. A drone spawning here would disturb the terms.
    m.m_timeSinceLastChance = -100;  // no roll in this test
    tw.frame();
    EXPECT_NEAR(m.m_bossHealth, 22.22f, 0.01f);
    EXPECT_NEAR(m.chanceValue(), 75.2f, 0.05f);
    tw.advance(30);
    // The clock has run for 50 s by now, but its term stops at 33, so time alone cannot push the
    // chance further.
    EXPECT_FLOAT_EQ(m.m_timeSinceLastDroneKilled, 33);
}

TEST_F(DroneFixture, AtMostOneDronePerSideAtTheSidePoints) {
    BossDroneManager& m = manager();
    boss->setLife(0.001f);
    m.m_timeSinceLastDroneKilled = 33;  // x = 33.3 + 33 + 33 > 99: every roll succeeds
    // Rolls come about a second apart. The extra tenth makes sure that the first one has happened
    // and the second has not.
    tw.advance(1.1f);
    ASSERT_EQ(drones().size(), 1u);
    const eng::Vec3 first = drones()[0]->transform().position();
    // Either side may be served first, so only the distance from the middle is checked.
    EXPECT_NEAR(std::fabs(first.x), BossDroneManager::kSideX, 0.01f);
    EXPECT_LT(first.y, BossDroneManager::kSpawnY);  // it has begun its way down
    tw.advance(1);
    ASSERT_EQ(drones().size(), 2u);
    EXPECT_TRUE(m.m_leftDrone && m.m_rightDrone);
    EXPECT_LT(m.m_leftDrone->transform().position().x, 0);
    EXPECT_GT(m.m_rightDrone->transform().position().x, 0);
    // Five more seconds would allow five more rolls at a chance of 99.3, yet with both sides taken
    // none of them can succeed.
    tw.advance(5);
    EXPECT_EQ(drones().size(), 2u);
    EXPECT_EQ(m.dronesSpawned(), 2);
}

TEST_F(DroneFixture, ADroneDescendsToItsLineAndStops) {
    BossDroneManager& m = manager();
    boss->setLife(0.001f);
    m.m_timeSinceLastDroneKilled = 33;
    tw.advance(1.1f);
    ASSERT_EQ(drones().size(), 1u);
    // The reference is taken while there is only one drone. The manager goes on rolling, so a
    // later look at the list could find a second one in first place.
    BossDrone& d = *drones()[0];
    tw.advance(4);
    const float y = d.transform().position().y;
    EXPECT_LT(y, BossDrone::kStopY);
    // The drone stops on the frame that finds it past the line, so it rests slightly below. At
    // speed 3, the 0.2 allowed is about 0.07 s of travel.
    EXPECT_GT(y, BossDrone::kStopY - 0.2f);
    tw.advance(1);
    EXPECT_FLOAT_EQ(d.transform().position().y, y);
}

TEST_F(DroneFixture, ADroneShotDownFreesItsSideAndRestartsTheClockWhileTheOtherLives) {
    BossDroneManager& m = manager();
    boss->setLife(0.001f);
    m.m_timeSinceLastDroneKilled = 33;
    tw.advance(2.1f);
    ASSERT_EQ(m.dronesAlive(), 2);
    // Stops further rolls. Otherwise the freed side could be filled again before the count is
    // read.
    m.m_timeSinceLastChance = -100;
    BossDrone* left = m.m_leftDrone.get();
    left->shooterEnemy->setLife(0);  // shot down: gone two seconds later
    tw.advance(1);
    // A drone that is shot down keeps its side until it is gone, so one second into its death it
    // still counts as alive.
    EXPECT_EQ(m.dronesAlive(), 2);
    tw.advance(1.2f);
    EXPECT_EQ(m.dronesAlive(), 1);
    EXPECT_FALSE(m.m_leftDrone);
    // The clock starts again when the drone goes, about 2 s after the hit, so at 2.2 s it shows
    // roughly 0.2 instead of 33 or more.
    EXPECT_LT(m.m_timeSinceLastDroneKilled, 1.0f);
}

TEST_F(DroneFixture, TheBossesDeathTakesTheManagerThenItsDrones) {
    BossDroneManager& m = manager();
    boss->setLife(0.001f);
    m.m_timeSinceLastDroneKilled = 33;
    tw.advance(2.1f);
    ASSERT_EQ(drones().size(), 2u);
    // The manager is destroyed during this test, so its end is read through a Ref, which turns
    // false, and not through m.
    eng::Ref<BossDroneManager> handle(&m);
    boss->TakeDamages(10, nullptr);
    ASSERT_TRUE(boss->isDead());
    // The end runs in two steps of about a second: the boss dies at 0, the manager goes at 1 and
    // its drones at 2. The waits of 0.9, 0.2 and 1.1 s look at both sides of these moments.
    tw.advance(0.9f);
    EXPECT_TRUE(handle && !handle->sceneObject().isPendingDestroy());
    EXPECT_EQ(drones().size(), 2u);
    tw.advance(0.2f);
    EXPECT_FALSE(handle);
    // Told of their manager's end, the drones go a second later.
    for (BossDrone* d : drones()) EXPECT_TRUE(d->dying());
    tw.advance(1.1f);
    EXPECT_TRUE(drones().empty());
}

// A helper that only counts what it is told.
class CountingHelper : public eng::ComponentT<CountingHelper, BossObject> {
public:
    int dies = 0;
    void Die() override { ++dies; }
};

TEST_F(DroneFixture, ThePlayersDeathEndsTheHelpersOfALiveBossOnly) {
    struct Case {
        bool bossAlive;
        // The live case has to come first, because both cases share the fixture's boss and the
        // second one kills it.
        int dies;
    } cases[] = {{true, 1}, {false, 0}};
    for (const Case& c : cases) {
        eng::SceneObject& o = world().create("Helper");
        eng::Animator& a = o.addComponent<eng::Animator>();
        CountingHelper& h = o.addComponent<CountingHelper>();
        h.Setup(boss->sceneObject());
        if (!c.bossAlive) boss->setLife(0);
        // Raises the notice directly, without hurting the player. No frame runs before the check,
        // so the count holds only what the notice itself caused.
        Player::onDied()(*p);
        EXPECT_EQ(h.dies, c.dies) << "boss alive " << c.bossAlive;
        // Its end plays on, whatever the time scale after the player's death.
        EXPECT_EQ(a.updateMode, eng::Animator::UpdateMode::Unscaled);
    }
}

// Builds a valkyrie with its cannon and animator and runs one frame, so that a test begins with it
// started but still arriving. The dive begins only when a test calls Animation_OnSpawnEnd, the
// event its arrival animation would raise.
struct ValkyrieFixture : EnemyFixture {
    ValkyrieDrone* v = nullptr;
    EnemyBasicsCanon* canon = nullptr;
    eng::Animator* animator = nullptr;

    ValkyrieFixture() {
        spawnPlayer();
        world().templates().registerBuilder("orb", [](eng::SceneObject& root, const eng::Json&) {
            buildEnemyShot(root, eng::Json::object());
        });
        world().create("ShotPools", &parents->transform()).addComponent<ShotPools>();
        eng::SceneObject& o = world().create("Valkyrie");
        // Kept inactive while it is put together, so that the valkyrie starts with its cannon, its
        // animator and their settings already in place.
        o.setActive(false);
        o.transform().setPosition({1, 5, 0});
        animator = &o.addComponent<eng::Animator>();
        animator->setController(controllerFromJson(R"({"parameters": [{"name": "Attack", "type": "bool"},
            {"name": "die", "type": "trigger"}, {"name": "Cadency", "type": "float"}],
            "layers": [{"name": "Base", "defaultState": "Arrive", "states": [{"name": "Arrive", "length": 10}]}]})"));
        canon = &o.addComponent<EnemyBasicsCanon>();
        canon->m_cadencyCurve = Curve::constant(0.5f);
        canon->m_cadency = 0.5f;
        canon->m_bulletPrefab = "orb";
        v = &o.addComponent<ValkyrieDrone>();
        o.setActive(true);
        tw.frame();
    }
};

TEST_F(ValkyrieFixture, ItHoldsFireUntilItHasDivenThenFiresInTimeWithItsAnimation) {
    EXPECT_EQ(v->canon.get(), canon);
    EXPECT_FALSE(canon->enabled());
    EXPECT_TRUE(canon->autoShoot);
    EXPECT_FALSE(canon->autoTick);
    // The animator gets shots per second, not seconds per shot: 1 / 0.5 = 2.
    EXPECT_FLOAT_EQ(animator->getFloat("Cadency"), 2);
    // Two seconds would be time for about four shots at this cadence, so a count of zero shows
    // that the cannon is really held back.
    tw.advance(2);
    EXPECT_EQ(canon->shotsFired(), 0);
    v->Animation_OnSpawnEnd();
    // Looks 0.1 s before the end of the dive and then 0.05 s after it, so the change to attacking
    // is caught from both sides.
    tw.advance(ValkyrieDrone::kDiveTime - 0.1f);
    EXPECT_FALSE(v->attacking());
    EXPECT_GT(v->transform().position().y, ValkyrieDrone::kAttackY);
    tw.advance(0.15f);
    EXPECT_TRUE(v->attacking());
    EXPECT_NEAR(v->transform().position().y, ValkyrieDrone::kAttackY, 1e-4f);
    EXPECT_TRUE(animator->getBool("Attack"));
    EXPECT_TRUE(canon->enabled());
    tw.advance(2.05f);
    // A cadence of 0.5 s, the first shot drawn in by half of it.
    EXPECT_GE(canon->shotsFired(), 4);
    // Shots fall at about 0.25, 0.75, 1.25 and 1.75 s, with a fifth due at 2.25. The upper bound
    // leaves room for one that arrives early by a few frames.
    EXPECT_LE(canon->shotsFired(), 5);
}

TEST_F(ValkyrieFixture, ItsLifetimeOrTheBossesDeathEndsItWithinASecond) {
    eng::Ref<ValkyrieDrone> handle(v);
    v->Animation_OnSpawnEnd();
    tw.advance(1);
    ASSERT_TRUE(v->attacking());
    // The attack must stop within this call, before another frame runs. The valkyrie itself stays
    // for about a second more.
    v->Boss_OnDied();
    EXPECT_FALSE(canon->enabled());
    EXPECT_FALSE(v->attacking());
    const int fired = canon->shotsFired();
    tw.advance(0.9f);
    EXPECT_EQ(canon->shotsFired(), fired);
    EXPECT_TRUE(handle);
    tw.advance(0.2f);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace sw::testing
