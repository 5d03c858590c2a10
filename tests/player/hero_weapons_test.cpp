// Every hero weapon's pattern, the ability boost, and the orbiting cap.
#include "player/atta_weapon_script.h"
#include "player/fem_weapon_script.h"
#include "player/fyra_weapon_script.h"
#include "player/tio_weapon_script.h"
#include "player/tre_weapon_script.h"
#include "player/tva_weapon_script.h"
#include "player/xes_weapon_script.h"
#include "engine/services/random.h"
#include "progression/upgrade_data.h"
#include "player/powerups/power_up_data.h"
#include "tests/player/weapon_bench.h"

namespace rs::testing {
namespace {

using HeroWeapons = WeaponBench;

// Headings are in degrees with 90 pointing up, and the sprite is turned 90 degrees less than it
// flies. The turn is compared through deltaAngle because a heading of 0 wants -90, which may just
// as well be stored as 270. A wrong number of shots ends this helper early, before it indexes past
// the end.
void expectAngles(const std::vector<BulletScript*>& shots, const std::vector<float>& angles) {
    ASSERT_EQ(shots.size(), angles.size());
    for (size_t i = 0; i < angles.size(); ++i) {
        EXPECT_NEAR(WeaponBench::heading(*shots[i]), angles[i], 1e-3f) << "shot " << i;
        // Turned to face where it flies.
        EXPECT_NEAR(eng::mathf::deltaAngle(shots[i]->transform().zAngle(), angles[i] - 90), 0, 1e-2f) << "shot " << i;
        EXPECT_NEAR(shots[i]->bulletVel.magnitude(), 10, 1e-4f);
    }
}

// 360 / 7 is 51.43, cut to a step of 51. The last shot therefore flies at 306, and the gap back to
// the first is 54 degrees.
TEST_F(HeroWeapons, FyraBurstsEvenlyInWholeDegrees) {
    auto& w = weapon<FYRAWeaponScript>("plain");
    w.bulletCount = 7;
    expectAngles(fired([&] { w.Shoot(); }), {0, 51, 102, 153, 204, 255, 306});
}

// Six shots share the 30 degrees from 75 to 105, five degrees each. Every shot takes the middle of
// its share, so the first is at 75 + 2.5 = 77.5 and none lies on the edge of the cone.
TEST_F(HeroWeapons, TreFansEachShotInTheMiddleOfItsSector) {
    auto& w = weapon<TREWeaponScript>("plain");
    expectAngles(fired([&] { w.Shoot(); }), {77.5f, 82.5f, 87.5f, 92.5f, 97.5f, 102.5f});
}

TEST_F(HeroWeapons, StraightShootersAndTheirSides) {
    const eng::Vec3 at{1, -2, 0};
    auto& fem = weapon<FEMWeaponScript>("plain", at);
    auto one = fired([&] { fem.Shoot(); });
    expectAngles(one, {90});
    EXPECT_EQ(one[0]->transform().position(), at);

    auto& tva = weapon<TVAWeaponScript>("plain", at);
    std::vector<float> xs;
    // The weapon sits at x 1 and shoots half a unit to the side, so three single shots come from
    // 1.5, 0.5 and 1.5. The side is remembered from one call to the next.
    for (int i = 0; i < 3; ++i)
        for (BulletScript* s : fired([&] { tva.Shoot(); })) xs.push_back(s->transform().position().x);
    EXPECT_EQ(xs, (std::vector<float>{1.5f, 0.5f, 1.5f})) << "alternating sides";

    auto& tio = weapon<TIOWeaponScript>("sine", at);
    // Each volley fires a pair and so switches sides twice, which leaves the direction as it was.
    // The second volley proves it by starting on the same side as the first.
    for (int volley = 0; volley < 2; ++volley) {
        auto pair = fired([&] { tio.Shoot(); });
        expectAngles(pair, {90, 90});
        EXPECT_FLOAT_EQ(pair[0]->transform().position().x, 1.5f);
        EXPECT_FLOAT_EQ(pair[1]->transform().position().x, 0.5f);
        EXPECT_FLOAT_EQ(static_cast<SineBullet*>(pair[0])->side, 1);
        EXPECT_FLOAT_EQ(static_cast<SineBullet*>(pair[1])->side, -1);
        EXPECT_EQ(tio.nextDirection, 1) << "back where it was after a volley";
    }
}

TEST_F(HeroWeapons, XesSpraysInsideItsConeFromTheGameplayStream) {
    auto& w = weapon<XESWeaponScript>("plain");
    // A copy, taken before the first shot: drawing from it later gives the same numbers the weapon
    // drew without moving the real stream.
    eng::Random expected = world().random().gameplay;  // the stream as it stands
    std::vector<float> angles;
    // Two hundred draws make the edge checks below dependable: the chance that none falls in the
    // lowest tenth of the cone, under 78 degrees, is 0.9 to the power of 200, less than one in a
    // billion.
    for (int i = 0; i < 200; ++i) {
        auto s = fired([&] { w.Shoot(); });
        ASSERT_EQ(s.size(), 1u);
        angles.push_back(heading(*s[0]));
    }
    EXPECT_GE(*std::min_element(angles.begin(), angles.end()), 75 - 1e-3f);
    EXPECT_LE(*std::max_element(angles.begin(), angles.end()), 105 + 1e-3f);
    EXPECT_LT(*std::min_element(angles.begin(), angles.end()), 78);
    EXPECT_GT(*std::max_element(angles.begin(), angles.end()), 102);
    // Each angle is the gameplay stream's next draw over the cone: replays repeat the spray.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(angles[static_cast<size_t>(i)], expected.range(75.0f, 105.0f), 1e-3f);
}

// Nine shots are accepted one by one and the tenth call fires nothing. Ending one of them brings
// the count to eight, and the next call fires again.
TEST_F(HeroWeapons, AttaOrbitsUpToNineAndFiresAgainWhenOneEnds) {
    auto& w = weapon<ATTAWeaponScript>("orbit", {0, -3, 0});
    w.playerBulletSpeed = 3;
    for (int i = 0; i < 9; ++i) ASSERT_EQ(fired([&] { w.Shoot(); }).size(), 1u);
    EXPECT_TRUE(fired([&] { w.Shoot(); }).empty()) << "nine alive";
    tw.frames(5);
    auto orbit = shots();
    for (BulletScript* s : orbit) {
        auto* c = static_cast<CircularBullet*>(s);
        EXPECT_EQ(c->parent.get(), &w.sceneObject());
        // The circle's centre lies kOrbitRaise above the weapon, not on it. With the weapon at y
        // -3 the centre is at -2.75, the figure used again after the weapon has moved.
        const eng::Vec3 d = s->transform().position() - eng::Vec3{0, -3 + ATTAWeaponScript::kOrbitRaise, 0};
        EXPECT_NEAR(d.magnitude(), w.bulletRadius, 1e-4f);
    }
    w.transform().setPosition({2, -3, 0});  // the circle follows its centre
    tw.frame();
    EXPECT_NEAR((orbit[0]->transform().position() - eng::Vec3{2, -2.75f, 0}).magnitude(), 1, 1e-4f);
    orbit[0]->End();
    tw.frame();
    EXPECT_EQ(w.AliveCount(), 8);
    EXPECT_EQ(fired([&] { w.Shoot(); }).size(), 1u);
}

// The boost is attached from the start but has no effect until its timer runs, so the first three
// checks are the unboosted values. With the timer at 3 the period goes from 0.8 to 0.4 and the
// damage factor from 1.5 to 3, and a fired shot carries the same factor.
TEST_F(HeroWeapons, TheAbilityBoostHalvesThePeriodAndDoublesTheDamageFactor) {
    PowerUpData boost;
    auto& w = weapon<FEMWeaponScript>("plain");
    w.abilityBoostPowerup = &boost;
    w.cadenceMul = 0.8f;
    w.scaleWeaponDamage = 1.5f;
    EXPECT_FLOAT_EQ(w.GetTimeToShoot(), 0.8f);
    EXPECT_FLOAT_EQ(w.AbilityBoostDamageMul(), 1.5f);
    EXPECT_FLOAT_EQ(fired([&] { w.Shoot(); })[0]->damageMul, 1.5f);
    boost.m_timer = 3;
    EXPECT_FLOAT_EQ(w.GetTimeToShoot(), 0.4f);
    EXPECT_FLOAT_EQ(w.AbilityBoostDamageMul(), 3);
    EXPECT_FLOAT_EQ(fired([&] { w.Shoot(); })[0]->damageMul, 3);
}

TEST_F(HeroWeapons, HeroShotsCarryTheUpgradeDamageAndDestroyThemselvesWhenTheyEnd) {
    UpgradeData strength;  // no value table: it adds 1
    auto& w = weapon<FEMWeaponScript>("plain");
    w.damageUpgradeData = &strength;
    BulletScript* s = fired([&] { w.Shoot(); })[0];
    EXPECT_FLOAT_EQ(s->weaponDamage, 1);
    EXPECT_FLOAT_EQ(s->GetDamage(), s->defaultDamage + 1);
    // The reference reads as empty once its object is gone, which makes it fit to ask after the
    // frame; the plain pointer s must not be used by then.
    eng::Ref<eng::SceneObject> object(&s->sceneObject());
    s->End();
    tw.frame();
    EXPECT_FALSE(object) << "destroyed at the end of the frame";
}

}  // namespace
}  // namespace rs::testing
