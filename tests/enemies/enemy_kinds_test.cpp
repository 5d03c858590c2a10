// The kinds beside the common enemy: shooters and their attack check, the
// fan, the caster's drops, the bug's short life, the berserker, the shield
// bearer, the telegraphed charger, enemy shots, the life bar and the death
// reactions.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "enemies/barbarian_script.h"
#include "enemies/bug_script.h"
#include "enemies/dokkalfar_script.h"
#include "enemies/enemy_bullet_script.h"
#include "enemies/enemy_life_bar.h"
#include "enemies/enemy_on_death_toggle.h"
#include "enemies/enemy_on_destroy_spawn.h"
#include "enemies/enemy_script.h"
#include "enemies/enemy_shield_fx.h"
#include "enemies/harri_script.h"
#include "enemies/shaman_script.h"
#include "enemies/shooting_enemy.h"
#include "enemies/telegraphed_enemy.h"
#include "engine/math/mathf.h"
#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"
#include "map/parents.h"

namespace rs::testing {
namespace {

// Builds enemy kinds by hand in a bare test world, runs frames and checks the shots, health,
// colours and positions that come out. The cases share one hidden shot template, one hero and the
// parent registry: shooter() wires template and hero into a shooting kind, its shots land under
// the registry's enemyBullets, and shots() collects them from there. Members are initialised in
// the order they stand, and makeShotTemplate() already needs the world above it. Enemies are made
// inactive, filled in and then activated, so that their first frame sees finished fields.
struct Kinds : ::testing::Test {
    eng::testing::TestWorld tw;
    eng::World& world = tw.world();
    Parents& parents = Parents::Create(world);
    eng::SceneObject& shot = makeShotTemplate();
    PlayerScript& hero = world.create("Hero").addComponent<PlayerScript>();

    // The hero's start returns it to where it was created: let it pass before a case places it.
    Kinds() { tw.frame(); }

    // Active itself under an inactive holder, as templates are: copies come alive.
    eng::SceneObject& makeShotTemplate() {
        eng::SceneObject& holder = world.create("Templates");
        holder.setActive(false);
        eng::SceneObject& s = world.create("Shot", &holder.transform());
        s.setTag("EnemyBullet");
        // No map drift: a shot moves by its velocity alone, which the exact position checked after
        // ten frames depends on.
        s.addComponent<EnemyBulletScript>().scrollWithMap = false;
        s.addComponent<eng::CircleCollider2D>().radius = 0.1f;
        return s;
    }
    // An inactive enemy object: add the kind, then activate it.
    eng::SceneObject& enemyObject(eng::Vec3 at) {
        eng::SceneObject& o = world.create("Enemy");
        o.setActive(false);
        o.transform().setPosition(at);
        o.addComponent<EnemyScript>().speed = 0;
        return o;
    }
    // Fits kinds that have these three fields. They are set while the object is inactive, and the
    // speed of 0 from enemyObject() keeps the distance to the hero fixed while the attack timer
    // runs.
    template <class Shooter>
    Shooter& shooter(eng::Vec3 at, float attackDist = 2) {
        eng::SceneObject& o = enemyObject(at);
        Shooter& s = o.addComponent<Shooter>();
        s.enemyBullet = &shot;
        s.attackDist = attackDist;
        s.player = &hero;
        o.setActive(true);
        return s;
    }
    // Keeps the order of the children, so a fan can be compared index by index. The result is a
    // separate list, which lets a case destroy shots while walking through it.
    std::vector<EnemyBulletScript*> shots() const {
        std::vector<EnemyBulletScript*> out;
        for (eng::Transform* c : parents.enemyBullets->children())
            if (auto* b = c->sceneObject().getComponent<EnemyBulletScript>()) out.push_back(b);
        return out;
    }
};

TEST_F(Kinds, AShooterFiresOnlyAtAHeroThatIsNearAndAtLeastALittleBelowIt) {
    struct Case {
        const char* what;
        eng::Vec3 hero;
        size_t shots;  // in 3 s at one attack a second
    };
    // The reach is 2 and the drop needed is about 0.4. {0.3, -0.45} is 0.54 away and 0.45 lower,
    // so it passes; {1.5, -1.5} is low enough but 2.12 away; {1, 0} is near but not lower at all.
    const Case cases[] = {
        {"near, below", {0, -1, 0}, 3},
        {"near, just enough below", {0.3f, -0.45f, 0}, 3},
        {"beside", {1, 0, 0}, 0},
        {"less than 0.4 below", {0, -0.3f, 0}, 0},
        {"above", {0, 1, 0}, 0},
        {"too far", {1.5f, -1.5f, 0}, 0},
    };
    for (const Case& c : cases) {
        hero.transform().setPosition(c.hero);
        ShootingEnemy& s = shooter<ShootingEnemy>({0, 0, 0});
        // Attacks fall at about 1, 2 and 3 s; the extra 0.05 s absorbs rounding without reaching a
        // fourth.
        tw.advance(3.05f);
        EXPECT_EQ(shots().size(), c.shots) << c.what;
        if (!shots().empty()) {
            const eng::Vec2 v = shots()[0]->velocity;
            // The shooter stands at the origin, so the hero's position is already the direction to
            // it.
            const eng::Vec2 aim = (c.hero.xy()).normalized() * s.bulletSpeed;
            EXPECT_NEAR(v.x, aim.x, 1e-4f) << c.what;
            EXPECT_NEAR(v.y, aim.y, 1e-4f) << c.what;
            EXPECT_NEAR(shots()[0]->transform().zAngle(), eng::mathf::repeat(eng::mathf::angleOf(v) + 90, 360), 1e-3f);
        }
        // Shooter and shots go before the next case: the old shooter would fire along with the new
        // one, and old shots would be counted again.
        world.destroy(s.sceneObject());
        for (EnemyBulletScript* b : shots()) world.destroy(b->sceneObject());
        tw.frame();
    }
}

TEST_F(Kinds, AFailedCheckKeepsTheTimerRunningSoTheAttackComesTheFrameTheHeroArrives) {
    // About 7 units away, far beyond the reach of 2, so the check fails although the hero is
    // lower.
    hero.transform().setPosition({5, -5, 0});
    ShootingEnemy& s = shooter<ShootingEnemy>({0, 0, 0});
    tw.advance(2.5f);
    EXPECT_TRUE(shots().empty());
    // The timer has run well past the one-second interval because a failed check does not reset
    // it.
    EXPECT_GT(s.timer, 2.4f);
    hero.transform().setPosition({0, -1, 0});
    tw.frame();
    EXPECT_EQ(shots().size(), 1u);
    // A shot sets the timer to zero instead of taking one interval off, so the 1.5 s of surplus
    // does not turn into a burst.
    EXPECT_FLOAT_EQ(s.timer, 0);
    s.shootManually = true;
    // The hero is still in reach and three intervals pass, so only the flag can be holding the
    // fire back.
    tw.advance(3);
    EXPECT_EQ(shots().size(), 1u) << "a manual shooter never fires on its own";
}

TEST_F(Kinds, TheDarkElfFansSixShotsOverFortyFiveDegreesStraightDown) {
    // Six slices of 7.5 degrees make up the 45, and a shot flies along the middle of its slice:
    // 270 - 22.5 + 3.75 = 251.25 for the first, then 7.5 more each time. The fan is therefore even
    // around 270, straight down, with no shot exactly on it.
    const float expected[] = {251.25f, 258.75f, 266.25f, 273.75f, 281.25f, 288.75f};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(DokkalfarScript::FanAngle(i, 6), expected[i]);
    hero.transform().setPosition({0, -1, 0});
    DokkalfarScript& d = shooter<DokkalfarScript>({0, 0, 0});
    int announced = 0;
    d.onShoot += [&](eng::SceneObject&) { ++announced; };
    tw.advance(1.02f);
    ASSERT_EQ(shots().size(), 6u);
    // The event comes once for each shot of the fan, not once for the volley.
    EXPECT_EQ(announced, 6);
    for (int i = 0; i < 6; ++i) {
        const eng::Vec2 v = shots()[static_cast<size_t>(i)]->velocity;
        EXPECT_NEAR(eng::mathf::angleOf(v), expected[i], 1e-3f);
        EXPECT_NEAR(v.magnitude(), d.bulletSpeed, 1e-4f);
    }
}

TEST_F(Kinds, TheShamanRaisesAShotSomewhereUpFieldEveryCadence) {
    // Set on the template before any copy is made, so the copies start with it.
    shot.getComponent<EnemyBulletScript>()->velocity = {0, -1};
    // Higher than the shaman and about 3.2 units away: the common attack check would refuse this
    // hero on both counts.
    hero.transform().setPosition({3, 9, 0});  // wherever the hero is
    shooter<ShamanScript>({0, 8, 0});
    tw.advance(3.1f);
    ASSERT_EQ(shots().size(), 3u);
    for (EnemyBulletScript* b : shots()) {
        EXPECT_EQ(b->velocity, (eng::Vec2{0, -1})) << "the template's own velocity";
        const eng::Vec3 p = b->transform().position();
        EXPECT_LE(std::abs(p.x), 3.1f);
        // The bound leaves room for the fall. The first shot is about 2.1 s old at the end and
        // sinks 1 unit a second, so one raised at y = -1 would now be near -3.1.
        EXPECT_GE(p.y, -3.1f);
        EXPECT_LE(p.y, 6);
    }
}

TEST_F(Kinds, TheBugBurstsOnItsOwnAboutTwoSecondsInOnceItIsInsideTheView) {
    for (float startY : {0.0f, 9.0f}) {
        eng::SceneObject& o = enemyObject({0, startY, 0});
        BugScript& bug = o.addComponent<BugScript>();
        o.setActive(true);
        EnemyScript& e = *o.getComponent<EnemyScript>();
        int deaths = 0;
        e.OnDeathAction += [&](EnemyScript&) { ++deaths; };
        EXPECT_NEAR(bug.lifetimeLeft, 2, 0.2f + 1e-6f);
        // Counts frames up to the death. The limit of 600, ten seconds, ends the loop for the bug
        // above the view, which does not die there.
        const int frames = [&] {
            int n = 0;
            while (!e.isDead && n < 600) {
                tw.frame();
                ++n;
            }
            return n;
        }();
        if (startY == 0) {
            EXPECT_NEAR(frames * tw.kFrame, 2, 0.22f) << "about two seconds, drawn when created";
        } else {
            EXPECT_EQ(frames, 600) << "above the view its own damage is refused";
            e.transform().setPosition({0, 0, 0});
            // Its time ran out long ago, so two frames inside the view are enough for the entry
            // gate to open and the overdue burst to go through.
            tw.frames(2);
        }
        EXPECT_TRUE(e.isDead);
        EXPECT_EQ(deaths, 1) << "a death like any other: it drops and counts";
    }
}

TEST_F(Kinds, TheBerserkerChargesFasterTheMoreItIsHurt) {
    eng::SceneObject& o = enemyObject({0, 0, 0});
    BarbarianScript& b = o.addComponent<BarbarianScript>();
    o.setActive(true);
    EnemyScript& e = *o.getComponent<EnemyScript>();
    // Opens the entry gate as well; without this frame the damage below would be refused.
    tw.frame();
    EXPECT_FLOAT_EQ(e.speed, b.startSpeed);
    e.TakeDamage(e.maxHealth / 2);
    tw.frame();
    // The speed runs linearly with lost health, so half the health gives the midpoint of start and
    // maximum. It is renewed in the frame after the hit, not by the hit itself.
    EXPECT_FLOAT_EQ(e.speed, (b.startSpeed + b.maxSpeed) / 2);
}

TEST_F(Kinds, TheShieldBearerGuardsEveryOtherSecondAndARefusedHitFlashesItsShield) {
    eng::SceneObject& o = enemyObject({0, 0, 0});
    HarriScript& h = o.addComponent<HarriScript>();
    eng::SceneObject& shieldObject = world.create("Shield", &o.transform());
    eng::SpriteRenderer& shieldSprite = shieldObject.addComponent<eng::SpriteRenderer>();
    // Starts invisible, so any alpha seen later comes from a flash.
    shieldSprite.setColor(eng::Color::white().withAlpha(0));
    EnemyShieldFX& fx = shieldObject.addComponent<EnemyShieldFX>();
    fx.spriteRenderers.push_back(&shieldSprite);
    h.shield = &fx;
    o.setActive(true);
    EnemyScript& e = *o.getComponent<EnemyScript>();
    tw.frame();
    EXPECT_FLOAT_EQ(e.damageTakenMul, 1);
    tw.advance(1);
    EXPECT_FLOAT_EQ(e.damageTakenMul, HarriScript::kShieldedDamageMul);
    // Replaces the small default health to give plain numbers: 4 * 0.25 = 1 is taken from 10.
    e.maxHealth = e.health = 10;
    e.TakeDamage(4);
    EXPECT_FLOAT_EQ(e.health, 9) << "a quarter of the damage behind the shield";
    tw.advance(1);
    EXPECT_FLOAT_EQ(e.damageTakenMul, 1);
    e.damageable = false;
    // The second round shows that a flash can start again after the first has faded.
    for (int hit = 0; hit < 2; ++hit) {
        EXPECT_FALSE(e.TakeDamage(1));
        EXPECT_EQ(shieldSprite.color(), eng::Color::white()) << "lit at once";
        tw.advance(0.25f);
        EXPECT_FLOAT_EQ(shieldSprite.color().a, 0) << "faded within 0.2 s";
    }
}

TEST_F(Kinds, AChargerTakesItsEdgeShowsItsWarningAndThenChargesAcross) {
    struct Case {
        eng::Vec2 speed;
        eng::Vec3 spawn;
        eng::Vec3 edge;      // where it waits (no camera: a 7.2 x 12.8 view)
        float zAngle;
        eng::Vec2 velocity;  // of its body once it charges
    };
    // The view reaches 3.6 to the side and 6.4 up. A vertical charger keeps its x and waits on the
    // top edge; a sideways one spawned right of the middle waits 1 unit outside the right edge and
    // charges left. The speeds are given as positive amounts, and the body's velocity gets its
    // sign from the side it starts on.
    const Case cases[] = {
        {{0, 10}, {1.5f, 10, 0}, {1.5f, 6.4f, 0}, 0, {0, -10}},
        {{9, 0}, {1.8f, 10, 0}, {4.6f, 3.2f, 0}, 270, {-9, 0}},
    };
    for (const Case& c : cases) {
        eng::SceneObject& o = world.create("Charger");
        o.setActive(false);
        o.transform().setPosition(c.spawn);
        TelegraphedEnemy& t = o.addComponent<TelegraphedEnemy>();
        t.m_speed = c.speed;
        eng::SceneObject& warning = world.create("Warning", &o.transform());
        warning.setActive(false);
        t.m_warningObject = &warning;
        eng::SceneObject& body = world.create("Body", &o.transform());
        // The charge is given to this child's body, while the root holds the waiting place and the
        // warning.
        t.bodyRigidbody = &body.addComponent<eng::Body2D>();
        // Turns false once the object is destroyed, where a plain reference would dangle.
        eng::Ref<eng::SceneObject> ref(&o);
        o.setActive(true);
        tw.frame();
        const eng::Vec3 at = o.transform().position();
        EXPECT_NEAR(at.x, c.edge.x, 1e-4f);
        EXPECT_NEAR(at.y, c.edge.y, 1e-4f);
        EXPECT_NEAR(o.transform().zAngle(), c.zAngle, 1e-3f);
        EXPECT_TRUE(warning.activeSelf());
        // The sign is a child of the turned root, so at 270 degrees its own rotation has to cancel
        // the parent's.
        EXPECT_NEAR(warning.transform().zAngle(), 0, 1e-3f) << "the sign stays upright";
        EXPECT_FLOAT_EQ(t.health, 0);
        EXPECT_FALSE(t.TakeDamage(100)) << "ordinary shots cannot hurt it";
        // Brackets the wait: with the first frame this is about 0.92 s and the body still rests;
        // 0.15 s later, at about 1.07 s, it is moving.
        tw.advance(0.9f);
        EXPECT_EQ(t.bodyRigidbody->velocity, (eng::Vec2{0, 0}));
        tw.advance(0.15f);
        EXPECT_EQ(t.bodyRigidbody->velocity, c.velocity);
        // Ample time to leave: from y = 6.4 to -20 is 26.4 units, 2.64 s at speed 10, and the
        // sideways charge needs about 2.73 s.
        tw.advance(4);
        EXPECT_FALSE(ref) << "gone once its body is 20 units past the middle";
    }
}

TEST_F(Kinds, EnemyShotsFlyAndEndOnWhatStopsThem) {
    struct Case {
        const char* tag;
        bool ends;
    };
    const Case cases[] = {{"BulletDestroyer", true}, {"PlayerShield", true}, {"PlayerKiller", true},
                          {"Enemy", false},          {"Player", false},      {"Untagged", false}};
    for (const Case& c : cases) {
        eng::SceneObject& s = world.instantiate(shot, {0, 0, 0}, eng::Quat::identity(), parents.enemyBullets);
        EnemyBulletScript& b = *s.getComponent<EnemyBulletScript>();
        b.velocity = {0, -3};
        int ended = 0;
        b.OnDestroy += [&](EnemyBulletScript&) { ++ended; };
        eng::Ref<eng::SceneObject> ref(&s);
        tw.frames(10);
        // 3 units a second for 10 frames of 1/60 s is 0.5 down.
        EXPECT_NEAR(s.transform().position().y, -0.5f, 1e-4f);
        eng::SceneObject& wall = world.create("Wall");
        wall.setTag(c.tag);
        // Put right on the shot. It moves only 0.1 in the next two frames, so it stays inside the
        // 0.5 radius and must meet the wall.
        wall.transform().setPosition({0, -0.5f, 0});
        wall.addComponent<eng::CircleCollider2D>().radius = 0.5f;
        tw.frames(2);
        EXPECT_EQ(bool(ref), !c.ends) << c.tag;
        EXPECT_EQ(ended, c.ends ? 1 : 0) << c.tag;
        world.destroy(wall);
        if (ref) world.destroy(*ref);
        tw.frame();
    }
}

TEST_F(Kinds, TheLifeBarShowsAfterTheFirstHitAndItsTrailFollowsTheFillLater) {
    eng::SceneObject& o = enemyObject({0, 0, 0});
    eng::SceneObject& barObject = world.create("LifeBar", &o.transform());
    EnemyLifeBar& bar = barObject.addComponent<EnemyLifeBar>();
    auto piece = [&](const char* name) {
        return &world.create(name, &barObject.transform()).addComponent<eng::SpriteRenderer>();
    };
    bar.background = piece("Background");
    bar.white = piece("Trail");
    bar.fill = piece("Fill");
    o.setActive(true);
    EnemyScript& e = *o.getComponent<EnemyScript>();
    tw.frame();
    EXPECT_FLOAT_EQ(bar.fill->color().a, 0) << "hidden at full health";
    e.TakeDamage(e.maxHealth / 4);
    // No frame has run since the hit: the fill is scaled within the damage call.
    EXPECT_FLOAT_EQ(bar.fill->transform().localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(bar.white->transform().localScale().x, 1) << "the trail waits";
    tw.advance(0.2f);
    EXPECT_FLOAT_EQ(bar.fill->color().a, 1) << "faded in";
    EXPECT_FLOAT_EQ(bar.white->transform().localScale().x, 1);
    // 0.8 s after the hit, the trail has waited and finished shrinking to the fill.
    tw.advance(0.6f);
    EXPECT_NEAR(bar.white->transform().localScale().x, 0.75f, 1e-3f);
    e.TakeDamage(e.maxHealth);
    EXPECT_FALSE(barObject.activeSelf()) << "gone at zero";
}

TEST_F(Kinds, ADeathCanFlipObjectsAndLeaveSomethingBehind) {
    eng::SceneObject& o = enemyObject({1, 2, 0});
    eng::SceneObject& torch = world.create("Torch", &o.transform());
    // Serves as the template and stays in the world under the same name as its copies.
    eng::SceneObject& remains = world.create("Remains");
    remains.setActive(false);
    o.addComponent<EnemyOnDeathToggle>().toggledObject.push_back(&torch);
    o.addComponent<EnemyOnDestroySpawn>().spawnedObject = &remains;
    o.setActive(true);
    tw.frame();
    // No frame runs between this hit and the checks, so the toggle and the spawn both happen at
    // the death itself, not when the body is removed later.
    o.getComponent<EnemyScript>()->TakeDamage(100);
    EXPECT_FALSE(torch.activeSelf());
    eng::SceneObject* left = world.findByName("Remains", true);
    ASSERT_NE(left, nullptr);
    std::vector<eng::SceneObject*> all;
    world.findAllObjects(all);
    int copies = 0;
    for (eng::SceneObject* s : all)
        if (s != &remains && s->name() == "Remains") {
            ++copies;
            EXPECT_EQ(s->transform().position(), (eng::Vec3{1, 2, 0}));
        }
    EXPECT_EQ(copies, 1);
}

}  // namespace
}  // namespace rs::testing
