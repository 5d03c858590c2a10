// The hazards and hooks as the shipped enemies and bosses carry them: the
// sorcerer's lightning and its sparking coil, the dvergar's lamp that goes out
// with it, the raven Odin sends across the field after each attack and the
// Drakkar's crew.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "enemies/bosses/boss_enemy_script.h"
#include "enemies/bosses/boss_minions.h"
#include "enemies/enemy_on_death_toggle.h"
#include "enemies/hazards/electricity_toggle_script.h"
#include "enemies/hazards/lightening_strike_script.h"
#include "enemies/shooting_enemy.h"
#include "enemies/sprite_frames.h"
#include "enemies/telegraphed_enemy.h"
#include "engine/anim/animator.h"
#include "engine/scene/template_library.h"
#include "engine/services/log.h"
#include "map/parents.h"
#include "tests/enemies/boss_test_support.h"
#include "tests/enemies/hazard_test_support.h"

namespace rs::testing {
namespace {

constexpr const char* kBlocked = "Player death blocked";

std::vector<LighteningStrikeScript*> liveStrikes() {
    std::vector<LighteningStrikeScript*> out;
    if (Parents* p = Parents::instance.get(); p && p->enemyBullets)
        for (eng::Transform* c : p->enemyBullets->children())
            if (auto* s = c->sceneObject().getComponent<LighteningStrikeScript>(); s && !c->sceneObject().isPendingDestroy())
                out.push_back(s);
    return out;
}

TEST_F(BossRun, TheSorcererCallsLightningOntoTheFieldAndSparksAroundItselfUntilItDies) {
    giveHeroABody();
    EnemyScript* sorcerer = summon("Sorcerer", 0, 2);
    ASSERT_TRUE(sorcerer);
    tw.frame();
    // Held where it stands, off the ground's scroll, so its coil stays away from the hero.
    freeze(*sorcerer);
    sorcerer->moveWithMap = false;
    eng::Ref<EnemyScript> ref(sorcerer);
    eng::LogCapture log;
    // Its bolts fall anywhere in the upper field, far from a hero at the bottom.
    std::set<uint64_t> seen;
    for (int f = 0; f < 480; ++f) {
        tw.frame();
        for (LighteningStrikeScript* s : liveStrikes())
            if (seen.insert(s->id().packed()).second) {
                const eng::Vec3 at = s->transform().position();
                EXPECT_GE(at.x, -3);
                EXPECT_LE(at.x, 3);
                EXPECT_GE(at.y, 0);
                EXPECT_LE(at.y, 6);
            }
    }
    EXPECT_GE(seen.size(), 2u) << "eight seconds of a sorcerer with a 2.4-second cadence";
    EXPECT_FALSE(log.contains(eng::LogLevel::Info, kBlocked)) << "nothing reached the bottom of the field";

    // A bolt strikes where its sign stood: a hero standing there is hit.
    LighteningStrikeScript* target = nullptr;
    for (int f = 0; f < 600 && !target; ++f) {
        tw.frame();
        for (LighteningStrikeScript* s : liveStrikes())
            if (!seen.count(s->id().packed()) &&
                (s->transform().position() - sorcerer->transform().position()).magnitude() > 2)
                target = s;
            else
                seen.insert(s->id().packed());
    }
    ASSERT_TRUE(target) << "no bolt away from the sorcerer in ten seconds";
    placeHero(target->transform().position().xy());
    log.clear();
    tw.advance(1.3f);
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, kBlocked)) << "the bolt missed the hero under it";

    // The coil: close to the sorcerer the hero is hit within a pulse or two.
    sorcerer->sceneObject().getComponent<ShootingEnemy>()->shootManually = true;
    for (LighteningStrikeScript* s : liveStrikes()) world().destroy(s->sceneObject());
    tw.advance(1.2f);  // bolts the clip was already raising
    for (LighteningStrikeScript* s : liveStrikes()) world().destroy(s->sceneObject());
    auto* coil = sorcerer->sceneObject().getComponentInChildren<ElectricityToggleScript>();
    ASSERT_TRUE(coil);
    placeHero({0.7f, 2});
    log.clear();
    tw.advance(0.25f);
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, kBlocked)) << "the coil never sparked on the hero beside it";

    // Dead, it stops sparking at once, while its body is still on the field.
    sorcerer->Die();
    EXPECT_FALSE(coil->sceneObject().activeInHierarchy());
    log.clear();
    tw.advance(0.25f);
    EXPECT_TRUE(ref) << "the body stays for its death";
    EXPECT_FALSE(log.contains(eng::LogLevel::Info, kBlocked)) << "a dead sorcerer's coil sparked";
}

TEST_F(BossRun, TheDvergarsLampGoesOutWhenItDies) {
    EnemyScript* dvergar = summon("Dvergar", 0, 2);
    ASSERT_TRUE(dvergar);
    auto* toggle = dvergar->sceneObject().getComponent<EnemyOnDeathToggle>();
    ASSERT_TRUE(toggle);
    ASSERT_EQ(toggle->toggledObject.size(), 1u);
    eng::SceneObject* lamp = toggle->toggledObject[0].get();
    ASSERT_TRUE(lamp);
    tw.advance(0.5f);
    EXPECT_TRUE(lamp->activeInHierarchy()) << "lit while it lives";
    dvergar->Die();
    EXPECT_FALSE(lamp->activeSelf());
}

TEST_F(BossRun, OdinSendsARavenAcrossTheTopOfTheFieldAfterEachAttack) {
    BossEnemyScript* odin = spawnBoss("Odin");
    ASSERT_TRUE(odin);
    std::set<uint64_t> ravens;
    std::vector<float> xs;
    int charged = 0;
    for (int f = 0; f < 20 * 60; ++f) {
        tw.frame();
        std::vector<TelegraphedEnemy*> all;
        world().findAll(all);
        for (TelegraphedEnemy* t : all) {
            if (t->charging()) ++charged;
            if (!ravens.insert(t->id().packed()).second) continue;
            const eng::Vec3 at = t->transform().position();
            EXPECT_FLOAT_EQ(at.y, 5.7f);
            xs.push_back(at.x);
        }
    }
    // Odin's cycle attacks about every two seconds.
    EXPECT_GE(ravens.size(), 5u);
    EXPECT_GT(charged, 0) << "no raven set off";
    for (float x : xs) {
        EXPECT_GE(x, -3.0f - 1e-4f);
        EXPECT_LE(x, 4.0f + 1e-4f);
    }
    EXPECT_GT(std::set<float>(xs.begin(), xs.end()).size(), 1u) << "every raven came from the same place";
}

// The Drakkar's crew: the boss's attack clip has them brace behind their
// shields and back to the oars; they duck out of sight as the ship sinks.
TEST_F(BossRun, TheDrakkarsCrewBracesWhileItAttacksAndSinksWithIt) {
    loadShippedArt();  // the poses are sprites of the art
    BossEnemyScript* boss = spawnBoss("Drakkar");
    ASSERT_TRUE(boss);
    auto* crew = boss->sceneObject().getComponent<BossMinions>();
    ASSERT_TRUE(crew);
    ASSERT_EQ(crew->m_minions_animator.size(), 4u);
    std::vector<eng::Ref<SpriteFrames>> looks;
    for (const auto& a : crew->m_minions_animator) {
        ASSERT_TRUE(a);
        SpriteFrames* f = a->sceneObject().getComponentInChildren<SpriteFrames>();
        ASSERT_TRUE(f);
        looks.emplace_back(f);
    }
    eng::Animator* ship = boss->sceneObject().getComponent<eng::Animator>();
    ASSERT_TRUE(ship);
    int braced = 0, rowing = 0;
    for (int f = 0; f < 40 * 60; ++f) {
        tw.frame();
        // The crew follows one frame behind the ship's clip: its animator moves after the event.
        const bool attacking = ship->isInState(0, "Attack") && ship->normalizedTime(0) > 0.1f && ship->normalizedTime(0) < 0.85f;
        const bool idle = ship->isInState(0, "Idle") && ship->normalizedTime(0) > 0.1f;
        for (const auto& l : looks) {
            if (attacking) {
                EXPECT_EQ(l->pose, 0) << "rowing through an attack";
            }
            if (idle) {
                EXPECT_EQ(l->pose, -1) << "braced while the ship is idle";
            }
        }
        braced += attacking;
        rowing += idle;
    }
    EXPECT_GT(braced, 0) << "the Drakkar never attacked in forty seconds";
    EXPECT_GT(rowing, 0);

    boss->Die();
    tw.advance(2.5f);
    for (const auto& l : looks) {
        ASSERT_TRUE(l);
        EXPECT_GT(l->transform().localScale().x, 0.9f) << "gone before the ship";
    }
    tw.advance(1.2f);
    for (const auto& l : looks) {
        ASSERT_TRUE(l) << "the ship was removed before it sank";
        EXPECT_LT(l->transform().localScale().x, 0.01f) << "a sailor stayed on a sunk ship";
    }
}

}  // namespace
}  // namespace rs::testing
