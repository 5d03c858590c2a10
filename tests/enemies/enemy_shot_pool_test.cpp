// Enemy shots from their pools: an ended shot is parked and the next shot of
// its kind reuses it, in the state a fresh copy would start in.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "enemies/enemy_bullet_script.h"
#include "enemies/enemy_script.h"
#include "enemies/enemy_shot_pool.h"
#include "enemies/scale_in.h"
#include "enemies/shooting_enemy.h"
#include "enemies/sprite_frames.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/test_world.h"
#include "map/parents.h"
#include "player/player_script.h"

namespace rs::testing {
namespace {

// Members initialise in the order they are declared: makeShotTemplate uses world and the addresses
// of both sprites, so shot has to come after them.
struct ShotPool : ::testing::Test {
    eng::testing::TestWorld tw;
    eng::World& world = tw.world();
    Parents& parents = Parents::Create(world);
    eng::Sprite first, second;
    eng::SceneObject& shot = makeShotTemplate();

    // Animated, growing in and turned like the shipped shots; active itself
    // under an inactive holder, as templates are.
    eng::SceneObject& makeShotTemplate() {
        eng::SceneObject& holder = world.create("Templates");
        holder.setActive(false);
        eng::SceneObject& s = world.create("Bolt", &holder.transform());
        s.setTag("EnemyBullet");
        s.transform().setLocalScale({2, 2, 1});
        eng::SpriteRenderer& r = s.addComponent<eng::SpriteRenderer>();
        r.setSprite(&first);
        SpriteFrames& f = s.addComponent<SpriteFrames>();
        f.renderer = &r;
        f.cycle = {&first, &second};
        f.fps = 10;
        s.addComponent<eng::CircleCollider2D>().radius = 0.1f;
        EnemyBulletScript& b = s.addComponent<EnemyBulletScript>();
        b.scrollWithMap = false;
        b.velocity = {0, -1};
        s.addComponent<ScaleIn>().seconds = 0.3f;
        return s;
    }
    eng::SceneObject& take(eng::Vec3 at) {
        return TakeEnemyShot(world, shot, at, eng::Quat::identity(), parents.enemyBullets);
    }
    static EnemyBulletScript& script(eng::SceneObject& s) { return *s.getComponent<EnemyBulletScript>(); }
};

TEST_F(ShotPool, AnEndedShotIsParkedAndTheNextOfItsKindTakesItBack) {
    eng::SceneObject& a = take({0, 0, 0});
    int ended = 0;
    script(a).OnDestroy += [&](EnemyBulletScript&) { ++ended; };
    tw.frame();
    script(a).Finish();
    script(a).Finish();
    EXPECT_EQ(ended, 1) << "a shot ends once per use";
    EXPECT_TRUE(a.isPendingDestroy()) << "to the rest of the frame, as a destroyed shot";
    // This extra shot is never finished, so after the next frame a is the only one parked and the
    // next take has one possible answer.
    EXPECT_NE(&take({0, 0, 0}), &a) << "parked only by the frame's destroy pass";
    tw.frame();
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(a.isPendingDestroy());
    EXPECT_TRUE(a.isParked());

    eng::SceneObject& b = take({1, 2, 0});
    EXPECT_EQ(&b, &a);
    EXPECT_TRUE(b.activeInHierarchy());
    EXPECT_EQ(b.transform().parent(), parents.enemyBullets);
    EXPECT_EQ(b.transform().position(), (eng::Vec3{1, 2, 0}));
    // Ends the second use; the listener added in the first would raise ended to 2 if it had
    // survived the parking.
    script(b).Finish();
    tw.frame();
    EXPECT_EQ(ended, 1) << "the last use's listeners are gone";

    // c takes the parked object and leaves the pool empty, so d has to be new. Destroying c
    // through the world and finishing d then leaves d as the only shot to hand out.
    eng::SceneObject& c = take({0, 0, 0});
    eng::SceneObject& d = take({0, 0, 0});
    EXPECT_NE(&c, &d) << "with nothing parked, a new copy";
    world.destroy(c);
    script(d).Finish();
    tw.frame();
    EXPECT_EQ(&take({0, 0, 0}), &d) << "a destroyed shot never comes back";
}

TEST_F(ShotPool, ATakenBackShotStartsLikeAFreshCopy) {
    eng::SceneObject& used = take({0, 0, 0});
    // Moves the state compared below away from its start: velocity here, then scale, picture and
    // position in the frames that follow.
    script(used).velocity = {4, 4};
    tw.frames(5);  // half grown, a frame further in its cycle
    script(used).Finish();
    tw.frame();
    // Instantiated straight from the template, past the pool, as the yardstick. Both shots are
    // made between the same two frames, so they are the same age at each comparison.
    eng::SceneObject& fresh = world.instantiate(shot, {0, 0, 0}, eng::Quat::identity(), parents.enemyBullets);
    eng::SceneObject& again = take({3, 0, 0});
    ASSERT_EQ(&again, &used);
    // Comparing before the frame makes pass 0 check the state at hand-out; later passes check that
    // growth, picture cycle and movement stay in step. Only y is compared, as the two are placed 3
    // apart in x.
    for (int f = 0; f < 30; ++f) {
        EXPECT_EQ(again.transform().localScale(), fresh.transform().localScale()) << "frame " << f;
        EXPECT_EQ(again.getComponent<eng::SpriteRenderer>()->sprite(), fresh.getComponent<eng::SpriteRenderer>()->sprite());
        EXPECT_EQ(script(again).velocity, script(fresh).velocity);
        EXPECT_EQ(again.transform().position().y, fresh.transform().position().y);
        tw.frame();
    }
}

TEST_F(ShotPool, SteadyFireFromAShooterAllocatesNothing) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    PlayerScript& hero = world.create("Hero").addComponent<PlayerScript>();
    tw.frame();
    hero.transform().setPosition({0, -1, 0});
    eng::SceneObject& enemy = world.create("Enemy");
    // Built inactive, so the components don't start running before the gun has its bullet, range
    // and target.
    enemy.setActive(false);
    enemy.addComponent<EnemyScript>().speed = 0;
    ShootingEnemy& gun = enemy.addComponent<ShootingEnemy>();
    gun.enemyBullet = &shot;
    // The enemy stays at the origin with speed 0 and the hero is placed at y -1, so the distance
    // of 1 is inside the range of 2.
    gun.attackDist = 2;
    gun.m_cadency = 0.1f;
    gun.player = &hero;
    enemy.setActive(true);
    // Spans y -0.7 to -0.3. Shots have to end for the pool to have any to give back; otherwise
    // each new one would be a copy, which allocates.
    eng::SceneObject& wall = world.create("Wall");  // shots end here, halfway to the hero
    wall.setTag("BulletDestroyer");
    wall.transform().setPosition({0, -0.5f, 0});
    wall.addComponent<eng::CircleCollider2D>().radius = 0.2f;

    tw.frames(120);  // the pool, tween slots and contact buffers grow to their size
    eng::testing::AllocationScope scope;
    tw.frames(120);
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_GT(parents.enemyBullets->childCount(), 0) << "it kept shooting";
    std::vector<eng::SceneObject*> all;
    world.findAllObjects(all, true);
    // Copies keep the template's name and the search takes inactive objects too, so parked shots
    // count: at most 8 shots and 1 template.
    EXPECT_LE(std::count_if(all.begin(), all.end(), [](eng::SceneObject* o) { return o->name() == "Bolt"; }), 9)
        << "the same few shots go round (and the template)";
}

}  // namespace
}  // namespace rs::testing
