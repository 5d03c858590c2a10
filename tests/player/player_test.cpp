// The hero's set-up from the hero table, its weapons on the physics step,
// reset, and the power-up effects.
#include "core/assets.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "player/player_skin_params.h"
#include "player/viking_weapon_script.h"
#include "player/powerups/power_up_data.h"
#include "tests/player/hero_test_support.h"

namespace rs::testing {
namespace {

using Hero = HeroWorld;

// These tests put a hero into a test world, change its state directly and then step frames to see
// what its weapons, body and effects do. The hero table supplies the expected names and upgrade
// data, so set-up is checked against the same data it is built from. Most of the checks depend on
// when a change shows: some must hold right after the call, others only after a frame has run.
// Weapons need both a started and a living hero, while effects follow power-up timers or events.
const Assets& heroes(Hero& h) { return *h.player().m_gameAssets; }

TEST_F(Hero, EveryHeroOfTheTableSetsUpItsBodyAndWeapon) {
    const Assets& table = heroes(*this);
    // The table must reach at least index 6, because a later test sets up heroes 1 and 4 by
    // number.
    ASSERT_GE(table.characters.size(), 7u);
    for (int i = 0; i < static_cast<int>(table.characters.size()); ++i) {
        const Assets::Characters& c = table.characters[static_cast<size_t>(i)];
        player().Setup(i);
        // The frame is needed before the child count: objects replaced by Setup are destroyed at
        // the end of a frame, so the old body could still be counted beside the new one.
        tw.frame();
        EXPECT_EQ(player().currentSkin(), i);
        eng::SceneObject& skins = *player().m_skinParent;
        ASSERT_EQ(skins.transform().childCount(), 1) << c.vikingName << ": the old body is gone";
        EXPECT_EQ(skins.transform().child(0).sceneObject().name(), c.skinPrefab);
        EXPECT_NE(player().m_archerAnimator.get(), nullptr);
        EXPECT_FALSE(player().vikingSRs.empty());
        // A hero may have no weapon of its own. Then both the current weapon and the list must be
        // empty, even though the hero set up just before may have had one, and the weapon checks
        // below are skipped.
        if (c.vikingWeapon.empty()) {
            EXPECT_FALSE(player().currentVikingWeapon) << c.vikingName;
            EXPECT_TRUE(player().additionalWeapons.empty());
            continue;
        }
        ASSERT_TRUE(player().currentVikingWeapon) << c.vikingName;
        EXPECT_EQ(player().currentVikingWeapon->name(), c.vikingWeapon);
        ASSERT_EQ(player().additionalWeapons.size(), 1u);
        WeaponBase* w = player().additionalWeapons[0].get();
        EXPECT_EQ(w->cadencyUpgradeData, c.firerateUpgrade) << "the hero's own upgrades";
        EXPECT_EQ(w->damageUpgradeData, c.strengthUpgrade);
        EXPECT_EQ(w->bulletParent.get(), hero.bullets);
        // The body's own shooting point when it has one, else the hero's.
        const auto* params = skins.transform().child(0).sceneObject().getComponent<PlayerSkinParams>();
        // The condition groups as (params && customShootingPos), so a body without the component
        // and a body with the component but no point both fall back to the hero's own point.
        eng::SceneObject* point = params && params->customShootingPos ? params->customShootingPos.get()
                                                                        : player().shootingPos.get();
        EXPECT_EQ(w->shootingPos.get(), point);
        // The main weapon outlives the change of body, so its point must follow each Setup too, or
        // it would keep the point of the previous body.
        EXPECT_EQ(mainWeapon().shootingPos.get(), point);
    }
}

TEST_F(Hero, ChangingHeroLeavesExactlyOneHeroWeaponTicking) {
    player().Setup(1);
    tw.frame();
    player().SetStarted();
    tw.frames(30);
    player().Setup(4);  // the old weapon is destroyed at the end of this frame
    std::vector<WeaponBase*> ticking;
    // No frame has run since Setup, so the list must already have dropped the old weapon and hold
    // just the new one.
    for (auto& w : player().additionalWeapons) ticking.push_back(w.get());
    ASSERT_EQ(ticking.size(), 1u);
    EXPECT_EQ(ticking[0]->sceneObject().name(), heroes(*this).characters[4].vikingWeapon);
    const int before = ticking[0]->shotsFired;
    tw.advance(3);
    EXPECT_GT(ticking[0]->shotsFired, before);
    // This search covers the whole world and not just the hero's list, so an old weapon that left
    // the list but still lived would make the count 2.
    std::vector<VikingWeaponScript*> all;
    world().findAll(all);
    EXPECT_EQ(all.size(), 1u);
}

TEST_F(Hero, WeaponsTickOnlyWhileAliveAndStarted) {
    mainWeapon().cadencyUpgradeData = nullptr;
    mainWeapon().cadenceMul = 0.1f;
    tw.advance(1);
    EXPECT_EQ(mainWeapon().shotsFired, 0);
    player().SetStarted();
    tw.advance(1);
    const int fired = mainWeapon().shotsFired;
    // Eight shots in one second means an interval of about 0.125 s or less.
    EXPECT_GE(fired, 8);
    player().isDead = true;
    tw.advance(1);
    EXPECT_EQ(mainWeapon().shotsFired, fired);
    // The hero is made alive again before StopShooting. If it stayed dead, the last check would
    // pass on death alone and say nothing about stopping.
    player().isDead = false;
    player().StopShooting();
    tw.advance(1);
    EXPECT_EQ(mainWeapon().shotsFired, fired);
}

TEST_F(Hero, ResetJumpsOrGlidesBackAfterTheDelayOfADeath) {
    const eng::Vec3 home = player().resetPos;
    player().transform().setPosition({2, 1, 0});
    player().ResetState(false);
    // No frame runs between the call and this check, so a reset without a glide has to move the
    // hero inside ResetState itself.
    EXPECT_EQ(heroPos(), home);

    player().transform().setPosition({2, 1, 0});
    player().ResetState(true);
    tw.advance(0.3f);
    EXPECT_NE(heroPos(), home);
    // The glide is still under way after 0.3 s and must be over after 0.3 + 0.35 = 0.65 s, with
    // the hero exactly at home.
    tw.advance(0.35f);
    EXPECT_EQ(heroPos(), home);

    player().transform().setPosition({2, 1, 0});
    player().isDead = true;
    player().ResetState(true);
    // The flag is cleared within the call, so the wait that follows can't depend on isDead still
    // being set.
    EXPECT_FALSE(player().isDead);
    tw.advance(0.9f);
    EXPECT_EQ(heroPos(), (eng::Vec3{2, 1, 0})) << "a dead hero waits a second";
    // In total 0.9 + 0.8 = 1.7 s have passed: the one second wait and then a glide of at most 0.7
    // s.
    tw.advance(0.8f);
    EXPECT_EQ(heroPos(), home);
}

TEST_F(Hero, EffectsFollowTheirPowerUps) {
    ASSERT_NE(player().shieldPowerup, nullptr);
    struct Case {
        PowerUpData* powerUp;
        eng::SceneObject* effect;
    } cases[] = {{player().shieldPowerup, player().shieldFX.get()},
                 {player().thunderPowerup, player().electricityAreaDmg.get()},
                 {player().magnetPowerup, player().magnetEffect.get()}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.powerUp && c.effect);
        EXPECT_FALSE(c.effect->activeSelf());
        // The timer is written directly, without ActivatePowerup or onBegin, so the effect has to
        // follow the timer itself on the next frame.
        c.powerUp->m_timer = 1;
        tw.frame();
        EXPECT_TRUE(c.effect->activeSelf()) << c.effect->name();
        c.powerUp->m_timer = 0;
        tw.frame();
        EXPECT_FALSE(c.effect->activeSelf()) << c.effect->name();
    }
}

TEST_F(Hero, SlowdownAndAbilityBoostTintTheBody) {
    auto tint = [this] { return player().vikingSRs.at(0)->color(); };
    steering().SlowdownTime(0.5f);
    tw.frame();
    EXPECT_EQ(tint(), PlayerScript::kSlowdownTint);
    EXPECT_TRUE(player().slowdownFX->activeSelf());
    steering().ResetState();
    tw.frame();
    EXPECT_EQ(tint(), eng::Color::white());
    EXPECT_FALSE(player().slowdownFX->activeSelf());

    PowerUpData& boost = *player().abilityBoostPowerup;
    // The event is raised by hand and no frame follows, so tint and fire must change inside the
    // handler. The slowdown tint above is checked only after a frame.
    boost.onBegin();
    EXPECT_EQ(tint(), player().abilityBoostPowerupColor);
    EXPECT_TRUE(player().fireFX->activeSelf());
    boost.onEnd();
    EXPECT_EQ(tint(), eng::Color::white());
    EXPECT_FALSE(player().fireFX->activeSelf());
}

TEST_F(Hero, AShotTriggersTheBodysShootAnimation) {
    mainWeapon().cadencyUpgradeData = nullptr;
    mainWeapon().cadenceMul = 0.3f;
    player().SetStarted();
    bool shot = false;
    // The state is sampled after each frame and the loop stops at the first hit, because the
    // animation may have left Shoot again by the end of the 30 frames.
    for (int i = 0; i < 30 && !shot; ++i) {
        tw.frame();
        shot = player().m_archerAnimator->isInState(0, "Shoot");
    }
    EXPECT_TRUE(shot);
}

}  // namespace
}  // namespace rs::testing
