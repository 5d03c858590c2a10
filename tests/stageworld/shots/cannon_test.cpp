// Enemy cannons and shots: curve-driven cadences, aiming, patterns and
// particles; straight shots leaving the field, rebounds, redirects, trails.
#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "engine/physics/body2d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template_library.h"
#include "stageworld/content/shot_templates.h"
#include "stageworld/content/weapon_templates.h"
#include "stageworld/enemies/cannons.h"
#include "stageworld/shots/bullet_companions.h"
#include "stageworld/shots/enemy_bullet_kinds.h"
#include "stageworld/shots/shot_pools.h"
#include "tests/stageworld/enemies/enemy_test_support.h"

namespace sw::testing {
namespace {

// Sets up the enemy shots by template name, with the pool that hands them out, and leaves the pace
// to the tests: they call Tick() on a cannon by hand, one frame's time at each call.
struct CannonFixture : EnemyFixture {
    ShotPools* pools = nullptr;
    CannonFixture() {
        // The builder runs long after this lambda has returned, so it holds its own copy of the
        // text and parses it again for each shot it builds.
        auto shot = [this](const char* name, const char* json) {
            std::string j = json;
            world().templates().registerBuilder(name, [j](eng::SceneObject& root, const eng::Json&) {
                buildEnemyShot(root, eng::parseJson(j).value());
            });
        };
        shot("orb", R"({})");
        shot("rebound", R"({"kind": "rebound"})");
        shot("redirect", R"({"kind": "redirect", "toPlayer": true, "timeToStop": 1, "stopDuration": 1, "timeToMaxSpeed": 1})");
        shot("piece", R"({})");
        // Pieces of the trail come from the "piece" template registered just above, one for every
        // 0.5 units flown.
        shot("trail", R"({"trail": {"template": "piece", "distance": 0.5}})");
        pools = &world().create("ShotPools", &parents->transform()).addComponent<ShotPools>();
    }
    template <class C>
    C& cannon(const char* json) {
        eng::SceneObject& o = world().create("Cannon");
        // Turned half round, the cannon fires down the field: with speed 4 its straight shots fly
        // at {0, -4}.
        o.transform().setZAngle(180);
        buildCannon(o, eng::parseJson(json).value());
        return *o.getComponent<C>();
    }
    // Frame times of the shots a cannon fires over `seconds`.
    template <class C>
    std::vector<float> fireTimes(C& c, float seconds) {
        // Times count from the call, not from the start of the world, so any frame run before it
        // is left out. The frame's time is written back before Tick(), which makes every tick
        // worth exactly one kFrame.
        std::vector<float> times;
        const int before = c.shotsFired();
        float t = 0;
        int last = before;
        while (t < seconds) {
            tw.frame();
            t += tw.kFrame;
            world().time().deltaTime = tw.kFrame;
            c.Tick();
            // A frame gives one entry however many shots the counter gained in it.
            if (c.shotsFired() > last) times.push_back(t);
            last = c.shotsFired();
        }
        return times;
    }
};

TEST_F(CannonFixture, ABasicCannonWaitsItsDelayThenKeepsItsCadenceWithoutLosingTime) {
    // The first shot needs the delay and then one full interval: 1 + 0.5 = 1.5 s. The next come at
    // 2, 2.5, 3, 3.5 and 4, which makes the six asked for below.
    EnemyBasicsCanon& c = cannon<EnemyBasicsCanon>(R"({"kind": "basic", "shot": "orb", "cadency": 0.5, "delay": 1})");
    tw.frame();  // its first activation takes the delay off its timers
    std::vector<float> times = fireTimes(c, 4);
    ASSERT_GE(times.size(), 6u);
    EXPECT_NEAR(times[0], 1.5f, 0.04f);
    // Each shot is measured against the first one, not its neighbour, so a little time lost at
    // every interval would add up and break the 0.04 s tolerance.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[0], 0.5f * float(i), 0.04f) << i;
}

TEST_F(CannonFixture, ShotsOfStraightCannonsFlyAlongTheCannonAtTheCurvesSpeed) {
    EnemyBasicsCanon& c = cannon<EnemyBasicsCanon>(R"({"kind": "basic", "shot": "orb", "speed": 4, "cadency": 1})");
    tw.frame();
    // At one shot a second, 1.2 s leaves room for the first shot and ends well before the second,
    // due at 2 s.
    fireTimes(c, 1.2f);
    std::vector<EnemyBullet*> s = shots();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(s[0]->velocity().x, 0, 1e-4f);
    EXPECT_NEAR(s[0]->velocity().y, -4, 1e-4f);
    const float level0 = s[0]->damages;
    EXPECT_FLOAT_EQ(level0, 1);
}

TEST_F(CannonFixture, ShotDamageGrowsWithTheStageLevel) {
    // The level is set before the cannon is built and fires. Damage is multiplied by level + 1, so
    // 2 at level 3 gives 2 * (3 + 1) = 8, while level 0 leaves it unchanged.
    datas().setLevel(3);
    EnemyBasicsCanon& c = cannon<EnemyBasicsCanon>(R"({"kind": "basic", "shot": "orb", "cadency": 1, "damages": 2})");
    tw.frame();
    fireTimes(c, 1.2f);
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_FLOAT_EQ(shots()[0]->damages, 2 * 4);
}

TEST_F(CannonFixture, AnAimingCannonWithoutATargetFiresNothingYetSaysItDid) {
    AutoAimCannon& c = cannon<AutoAimCannon>(R"({"kind": "autoAim", "shot": "orb", "cadency": 0.2})");
    tw.frame();
    int ticksThatShot = 0;
    for (int i = 0; i < 60; ++i) {
        world().time().deltaTime = tw.kFrame;
        // Adds up what Tick() reports. Without a target the cadence still runs and the tick still
        // claims a shot, though no bullet appears in the scene.
        ticksThatShot += c.Tick();
    }
    EXPECT_GT(ticksThatShot, 0);
    EXPECT_TRUE(shots().empty());
    Player& p = spawnPlayer({2, -3, 0});
    // The target is handed over after the cannon has already been ticking, so this also covers a
    // cannon that gains its target late.
    c.Setup(nullptr, &p.sceneObject());
    for (int i = 0; i < 30; ++i) {
        world().time().deltaTime = tw.kFrame;
        c.Tick();
    }
    ASSERT_FALSE(shots().empty());
    const eng::Vec2 v = shots()[0]->velocity();
    // The player stands at {2, -3}, right of the cannon and below it. A shot that ignored the
    // target and flew straight down would have x = 0 and fail here.
    EXPECT_GT(v.x, 0);
    EXPECT_LT(v.y, 0);
}

TEST_F(CannonFixture, APatternCannonTurnsItsShotsByItsAngleCurve) {
    // The curve goes from 180 degrees at 0 s to 300 at 1 s. Shots leave about every 0.25 s, so if
    // it runs straight they point near 210, 240, 270 and 300: a spread of 90, above the 80
    // required.
    PatternCannon& c = cannon<PatternCannon>(R"({"kind": "pattern", "shot": "orb", "speed": 2, "cadency": 0.25,
                                                 "angle": [[0, 180], [1, 300]]})");
    tw.frame();
    fireTimes(c, 1.1f);
    std::vector<EnemyBullet*> s = shots();
    ASSERT_GE(s.size(), 3u);
    std::vector<float> angles;
    for (EnemyBullet* b : s) angles.push_back(eng::mathf::angleOf(b->velocity()));
    // Sorting makes the check independent of the order in which shots() lists the bullets.
    std::sort(angles.begin(), angles.end());
    EXPECT_GE(angles.front(), 179.0f);
    EXPECT_LE(angles.back(), 300.5f);
    EXPECT_GT(angles.back() - angles.front(), 80.0f);  // the later shots turned towards 300
}

TEST_F(CannonFixture, AParticleCannonFiresAShotForEveryParticleBorn) {
    ParticleCannon& c = cannon<ParticleCannon>(R"({"kind": "particle", "shot": "orb",
                                                   "particles": {"burst": 6, "speed": 3, "lifetime": 0.3}})");
    tw.frame();
    // Shoot() starts the burst; the bullets are counted only after the frames and ticks below have
    // let the particles be born.
    c.Shoot();
    for (int i = 0; i < 20; ++i) {
        tw.frame();
        world().time().deltaTime = tw.kFrame;
        c.Tick();
    }
    EXPECT_EQ(c.shotsFired(), 6);
    // Only the speed is compared, as the particle's speed of 3 must carry over to its bullet
    // whatever way it flies.
    for (EnemyBullet* b : shots()) EXPECT_NEAR(b->velocity().magnitude(), 3, 1e-3f);
}

TEST_F(CannonFixture, AShotJustOutsideTheFieldGoesBackOnItsNextFrame) {
    EnemyBullet* b = spawnEnemyBullet(world(), "orb", {0, 5.1f, 0}, 0);
    ASSERT_NE(b, nullptr);
    // Speed 0 keeps the bullet where it is, so it cannot drift back into the field before the
    // frame that takes it away.
    b->Configure(0, 1, {0, -1}, nullptr);
    tw.frame();
    // The pointer may still be read here because the pool keeps the object and only switches it
    // off.
    EXPECT_TRUE(b->destroyed());
    EXPECT_FALSE(b->sceneObject().activeSelf());
    EXPECT_EQ(pools->inUse(), 0);
    // The pool fires it again later instead of making another.
    const int made = pools->made();
    // Nothing is in use, so asking for as many shots as were ever made must hand out every one of
    // them, b included, and leave made() as it was.
    for (int i = 0; i < made; ++i) EXPECT_FALSE(spawnEnemyBullet(world(), "orb", {0, 0, 0}, 0)->destroyed());
    EXPECT_EQ(pools->made(), made);
    EXPECT_TRUE(b->sceneObject().activeSelf());
}

TEST_F(CannonFixture, AReboundShotSwingsBetweenTheSideAndTheMiddleUntilItsAmplitudeChanges) {
    EnemyBullet* b = spawnEnemyBullet(world(), "rebound", {0, 4, 0}, 0);
    ASSERT_NE(b, nullptr);
    // The cast proves that the "kind" in the template picked the rebound class.
    auto* r = dynamic_cast<EnemyReboundBullet*>(b);
    ASSERT_NE(r, nullptr);
    // Ends at the first change of amplitude, or after 40 frames. The amplitude is read again after
    // the frame because that same frame may have changed it, and the bounds hold only while it is
    // 0.
    for (int i = 0; i < 40 && r->amplitude() == 0; ++i) {
        tw.frame();
        const float x = b->transform().position().x;
        if (r->amplitude() == 0) {
            EXPECT_GE(x, -3.3f - 1e-4f);
            EXPECT_LE(x, 1e-4f);
        }
    }
}

TEST_F(CannonFixture, ARedirectShotTakesItsCourseWhenItSetsOffAgain) {
    Player& p = spawnPlayer({2, -3, 0});
    EnemyBullet* b = spawnEnemyBullet(world(), "redirect", {0, 2, 0}, 0);
    b->Configure(3, 1, {0, -1}, &p.sceneObject());
    // The shot brakes for 1 s and rests for 1 s, so 1.5 s falls in the middle of the rest.
    tw.advance(1.5f);
    EXPECT_EQ(b->velocity(), (eng::Vec2{0, 0}));  // stopped
    tw.advance(0.6f);
    // At 2.1 s the shot has just set off and is still gaining speed, so only its direction is
    // compared.
    const eng::Vec2 dir = b->velocity().normalized();
    EXPECT_GT(dir.x, 0);  // towards the player, down on the right
    EXPECT_LT(dir.y, 0);
    // Now on the other side, the player would pull x below zero if the shot still steered.
    p.transform().setPosition({-3, -3, 0});  // the course does not follow
    tw.advance(0.3f);
    EXPECT_NEAR(b->velocity().normalized().x, dir.x, 1e-3f);
}

TEST_F(CannonFixture, ATrailIsLaidOnlyInsideTheFieldButKeepsItsPlace) {
    // x = 3.8 lies beyond the side of the field, and the shot flies straight down, so it stays
    // outside until the test moves it.
    EnemyBullet* b = spawnEnemyBullet(world(), "trail", {3.8f, 3, 0}, 0);
    b->Configure(5, 1, {0, -1}, nullptr);
    BulletTrail* trail = b->sceneObject().getComponent<BulletTrail>();
    ASSERT_NE(trail, nullptr);
    tw.frames(20);
    EXPECT_EQ(trail->placed(), 0);
    EXPECT_LT(trail->nextTrail().y, 3.0f);  // the next point still advanced
    b->transform().setPosition({1, 2, 0});
    tw.frames(20);
    EXPECT_GT(trail->placed(), 0);
}

}  // namespace
}  // namespace sw::testing
