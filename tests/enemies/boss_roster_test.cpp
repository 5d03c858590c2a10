// Every boss of the roster as shipped: its template spawned in the run
// scene, left to fight a hero who cannot die, and watched. Its clips must
// call the dispatcher indexes the boss binds, and those must have the
// visible effect the boss is made for: shots, minions, strikes, tentacles.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "enemies/bosses/animator_event_dispatcher.h"
#include "enemies/bosses/boss_enemy_script.h"
#include "enemies/bosses/boss_kinds.h"
#include "enemies/bosses/tentacle_script.h"
#include "enemies/enemy_bullet_script.h"
#include "enemies/hazards/jotunn_slowdown_script.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/run_links.h"
#include "enemies/shooting_enemy.h"
#include "engine/math/mathf.h"
#include "engine/scene/template_library.h"
#include "map/map_entity_manager.h"
#include "map/parents.h"
#include "enemies/hazards/aoe.h"
#include "enemies/hazards/rock_strike_script.h"
#include "engine/services/log.h"
#include "tests/enemies/boss_test_support.h"

namespace rs::testing {
namespace {

struct RosterCase {
    const char* boss;
    float seconds;            // how long the fight is watched
    std::set<int> indexes;    // dispatcher indexes its clips must have called
    int shots = 0;            // at least this many shots fired
    int minions = 0;          // at least this many enemies summoned
    int strikes = 0;          // at least this many strikes dropped
    int tentacles = 0;        // at least this many tentacles up at once
    int barrels = 0;          // at least this many barrels rolled onto the ground
};

void PrintTo(const RosterCase& c, std::ostream* os) { *os << c.boss; }

const RosterCase kRoster[] = {
    // boss            seconds  indexes     shots minions strikes tentacles barrels
    {"AxeTroll",        8,      {0},        5},
    {"Odin",            5,      {0},        12},
    {"Valkyrie",        14,     {0, 1, 2},  21},
    {"Tyr",             8.5f,   {0},        3},
    {"Kraken",          11,     {},         0,    0,      0,      10},
    {"Yeti",            8,      {0},        5},
    {"Troll",           8,      {0},        3,    0,      2},
    {"ClubTroll",       8,      {0, 1},     6,    0,      2},
    {"StoneGiant",      11.5f,  {0, 1},     26},
    {"Mammoth",         13,     {0, 1, 2},  20},
    {"Cat",             12.5f,  {0},        11},
    {"HissyCats",       13,     {0},        16,   1},
    {"Ghost",           5,      {0},        26},
    {"Goat",            14,     {0},        0,    1,      2},
    {"Pinguin",         8,      {0},        13,   0,      1},
    {"Drakkar",         23,     {0},        6,    4},
    {"DrunkDude",       14,     {0, 1},     0,    0,      2,      0,        1},
    {"ArmlessDragon",   13,     {0},        10},
    {"DragonFafnir",    6.5f,   {0},        10},
    {"Bouboule",        9.5f,   {0, 1},     0,    0,      5},
    {"Bat",             3,      {},         0,    2},
};

class RosterTest : public BossRun, public ::testing::WithParamInterface<RosterCase> {};

TEST_P(RosterTest, ItsClipsFireItsAttacks) {
    const RosterCase& c = GetParam();
    BossEnemyScript* boss = spawnBoss(c.boss);
    ASSERT_TRUE(boss);
    Watch w = watch(*boss, c.seconds);
    for (int i : c.indexes) EXPECT_GT(w.dispatched[i], 0) << c.boss << " index " << i;
    for (const auto& [i, n] : w.dispatched) EXPECT_TRUE(c.indexes.count(i) || n == 0) << c.boss << " fired index " << i;
    EXPECT_GE(w.shots, c.shots) << c.boss;
    EXPECT_GE(w.minions, c.minions) << c.boss;
    EXPECT_GE(w.strikes, c.strikes) << c.boss;
    EXPECT_GE(w.tentacles, c.tentacles) << c.boss;
    EXPECT_GE(w.barrels, c.barrels) << c.boss;
    if (c.shots == 0) {
        EXPECT_EQ(w.shots, 0) << c.boss << " is not a shooter";
    }
    EXPECT_GE(boss->phasesDone, 1) << c.boss;
}

INSTANTIATE_TEST_SUITE_P(Bosses, RosterTest, ::testing::ValuesIn(kRoster),
                         [](const auto& info) { return std::string(info.param.boss); });

TEST_F(BossRun, EveryKindHasAShippedTemplateAndEveryShippedBossIsInTheRosterTable) {
    for (std::string_view kind : bossKinds()) {
        const bool listed = std::any_of(std::begin(kRoster), std::end(kRoster),
                                        [&](const RosterCase& c) { return c.boss == kind; });
        EXPECT_TRUE(listed) << kind;
        const eng::SceneObject* t = world().templates().get(kind);
        ASSERT_TRUE(t) << kind;
        EXPECT_TRUE(t->getComponent<BossEnemyScript>()) << kind;
    }
}

// --------------------------------------------------- shot geometry

// Angles of the shots of one attack, in the order they were fired.
std::vector<float> anglesOf(const Watch& w, size_t from, size_t count) {
    std::vector<float> out;
    for (size_t i = from; i < from + count && i < w.angles.size(); ++i) out.push_back(w.angles[i]);
    return out;
}

TEST_F(BossRun, GhostSweepsAcrossTheFanAndBackOnAFinerGrid) {
    BossEnemyScript* boss = spawnBoss("Ghost");
    ASSERT_TRUE(boss);
    const float scaleX = boss->transform().localScale().x;
    Watch w = watch(*boss, 3);
    ASSERT_GE(w.angles.size(), 13u);
    const float expected[] = {-127.5f, -112.5f, -97.5f, -82.5f, -67.5f, -52.5f,
                              -38.57f, -51.43f, -64.29f, -77.14f, -90, -102.86f, -115.71f};
    for (size_t i = 0; i < 13; ++i)
        EXPECT_NEAR(eng::mathf::deltaAngle(expected[i], w.angles[i]), 0, 0.02f) << "shot " << i;
    EXPECT_FLOAT_EQ(boss->transform().localScale().x, -scaleX);  // it turned before attacking
}

TEST_F(BossRun, HissyCatsOpenTheirFanFromTheMiddleOutward) {
    BossEnemyScript* boss = spawnBoss("HissyCats");
    ASSERT_TRUE(boss);
    Watch w = watch(*boss, 2);
    ASSERT_GE(w.angles.size(), 8u);
    // The hero stands straight below the muzzle, so the fan is centred on -90 degrees.
    const int slots[] = {4, 3, 5, 2, 6, 1, 7, 0};
    for (size_t i = 0; i < 8; ++i) {
        const float want = -90 - 45 + (90.0f / 7) * (static_cast<float>(slots[i]) + 0.5f);
        EXPECT_NEAR(eng::mathf::deltaAngle(want, w.angles[i]), 0, 0.5f) << "shot " << i;
    }
}

TEST_F(BossRun, PinguinAlternatesSixShotsOverNinetyAndSevenOverNinetyFive) {
    BossEnemyScript* boss = spawnBoss("Pinguin");
    ASSERT_TRUE(boss);
    Watch w = watch(*boss, 2.9f);
    ASSERT_EQ(w.volleys.size(), 2u);
    EXPECT_EQ(w.volleys[0], 6u);
    EXPECT_EQ(w.volleys[1], 7u);
    const std::vector<float> first = anglesOf(w, 0, 6), second = anglesOf(w, 6, 7);
    EXPECT_NEAR(first.back() - first.front(), 90 - 90.0f / 6, 0.01f);
    EXPECT_NEAR(second.back() - second.front(), 95 - 95.0f / 7, 0.01f);
}

TEST_F(BossRun, BatWallsNeverTakeTheRightThirtyPercentOfTheSpawnLine) {
    BossEnemyScript* boss = spawnBoss("Bat");
    ASSERT_TRUE(boss);
    Watch w = watch(*boss, 14);  // phase 2 as well: three walls at once
    ASSERT_GE(w.summonedX.size(), 6u);
    const float limit = eng::mathf::lerp(-3.0f, 3.0f, 0.7f);
    std::set<int> slots;
    for (float x : w.summonedX) {
        EXPECT_LE(x, limit + 1e-4f);
        slots.insert(static_cast<int>(std::lround((x + 3) / (6 * 0.7f / 3))));
    }
    EXPECT_GE(slots.size(), 3u);
    EXPECT_LE(*slots.rbegin(), 3);
}

// ------------------------------------------------- bosses with a twist

TEST_F(BossRun, TyrCannotBeHurtWhileHiddenAndHisShieldFlashes) {
    BossEnemyScript* boss = spawnBoss("Tyr");
    ASSERT_TRUE(boss);
    watch(*boss, 3.6f);  // hides at 3 s; his hiding clip covers him
    ASSERT_FALSE(boss->damageable);
    int refused = 0;
    boss->OnDamageDeniedAction += [&](EnemyScript&) { ++refused; };
    const float before = boss->health;
    EXPECT_FALSE(boss->TakeDamage(5));
    EXPECT_EQ(refused, 1);
    EXPECT_FLOAT_EQ(boss->health, before);
    watch(*boss, 5);  // out again after five seconds
    EXPECT_TRUE(boss->damageable);
    EXPECT_TRUE(boss->TakeDamage(5));
}

TEST_F(BossRun, KrakenTentaclesSinkWhenItDies) {
    BossEnemyScript* boss = spawnBoss("Kraken");
    ASSERT_TRUE(boss);
    watch(*boss, 11);
    ASSERT_GE(countTentacles(), 10);
    boss->TakeDamage(boss->maxHealth * 2, true);
    tw.advance(0.5f);
    EXPECT_EQ(countTentacles(), 0);
}

TEST_F(BossRun, KrakenWallMarchesInOneOfThreeOrders) {
    BossEnemyScript* boss = spawnBoss("Kraken");
    ASSERT_TRUE(boss);
    auto& kraken = *boss;
    std::vector<TentacleScript*> wall;
    // Two standing volleys, then the wall of phase 2 once it is at rest.
    watch(kraken, 21.5f);
    world().findAll(wall);
    std::vector<TentacleScript*> moving;
    for (TentacleScript* t : wall)
        if (t->useMoveSequence) moving.push_back(t);
    ASSERT_EQ(moving.size(), 7u);
    std::sort(moving.begin(), moving.end(),
              [](auto* a, auto* b) { return a->transform().position().x < b->transform().position().x; });
    // The first wall goes left to right: each tentacle starts to crawl half a second after its left neighbour.
    for (size_t i = 1; i < moving.size(); ++i)
        EXPECT_NEAR(moving[i]->timeBeforeMove - moving[i - 1]->timeBeforeMove, 0.5f, 0.02f) << i;
    // Seven across eight units under the Kraken, all at one height.
    const eng::Vec3 k = kraken.transform().position();
    for (size_t i = 0; i < moving.size(); ++i) {
        const eng::Vec3 p = moving[i]->transform().position();
        EXPECT_NEAR(p.x, k.x - 4 + (8.0f / 7) * (static_cast<float>(i) + 0.5f), 1e-3f) << i;
        EXPECT_FLOAT_EQ(p.y, moving[0]->transform().position().y) << i;
    }
}

// While the ground scrolls, a tentacle stays where it rose: a standing one
// until it sinks, one of the wall until its turn to crawl comes, and then it
// crawls at its own speed, three units a second.
TEST_F(BossRun, KrakenTentaclesHoldWhereTheyRoseUntilTheyCrawl) {
    BossEnemyScript* boss = spawnBoss("Kraken");
    ASSERT_TRUE(boss);
    ASSERT_GT(mapScrollSpeed(), 2.9f);
    watch(*boss, 21.5f);  // two standing volleys, then the first wall
    std::vector<TentacleScript*> all;
    world().findAll(all);
    std::vector<eng::Ref<TentacleScript>> standing, wall;
    for (TentacleScript* t : all) (t->useMoveSequence ? wall : standing).emplace_back(t);
    ASSERT_EQ(wall.size(), 7u);
    ASSERT_FALSE(standing.empty());
    std::vector<eng::Vec3> at;
    for (const auto& t : standing) at.push_back(t->transform().position());
    const float wallY = wall.front()->transform().position().y;
    tw.advance(0.5f);
    for (size_t i = 0; i < standing.size(); ++i) {
        if (standing[i]) {
            EXPECT_NEAR(standing[i]->transform().position().y, at[i].y, 1e-3f) << i;
        }
    }
    for (const auto& t : wall) {
        if (t->timeBeforeMove > 0) {
            EXPECT_NEAR(t->transform().position().y, wallY, 1e-3f);
        }
    }
    // The first to crawl goes at three units a second, not with the ground on top.
    TentacleScript* first = nullptr;
    for (const auto& t : wall)
        if (!first || t->timeBeforeMove < first->timeBeforeMove) first = t.get();
    ASSERT_TRUE(first);
    tw.advance(first->timeBeforeMove + 0.05f);
    const float y0 = first->transform().position().y;
    tw.advance(1);
    EXPECT_NEAR(first->transform().position().y, y0 - 3, 0.05f);
}

// A skald and a minion at half its life beside it, both held in place.
struct Healing {
    EnemyScript* skald = nullptr;
    EnemyScript* hurt = nullptr;
};
Healing skaldBesideAHurtMinion(BossRun& run, const char* minion, float y) {
    Healing h{run.summon("BossSkald", 0, y), run.summon(minion, 0.5f, y)};
    if (!h.skald || !h.hurt) return {};
    run.tw.frame();
    BossRun::freeze(*h.skald);
    BossRun::freeze(*h.hurt);
    h.hurt->canReceiveDamage = true;
    h.hurt->health = h.hurt->maxHealth * 0.5f;
    return h;
}

TEST_F(BossRun, SkaldHealsTheEnemiesInItsAuraAndDrawsItsLines) {
    const auto [skald, hurt] = skaldBesideAHurtMinion(*this, "BossMinionGoat", 2);
    ASSERT_TRUE(skald && hurt);
    const float before = hurt->health;
    tw.advance(1);  // the first song starts at once
    EXPECT_NEAR(hurt->health - before, hurt->maxHealth * 0.15f, 1e-4f);
    EXPECT_EQ(shownHealLines(*skald, hurt->sceneObject()), 1);
    tw.advance(3.5f);  // the second song heals again
    EXPECT_NEAR(hurt->health - before, hurt->maxHealth * 0.30f, 1e-4f);
}

// A boss's life is the fight's progress: a healer in its aura mends the
// minions around it, never the boss, or the fight could not be won.
TEST_F(BossRun, ASkaldBesideTheBossHealsTheMinionsButNotTheBoss) {
    BossEnemyScript* boss = spawnBoss("Drakkar");
    ASSERT_TRUE(boss);
    const auto [skald, hurt] = skaldBesideAHurtMinion(*this, "BossMinionCat", kRestY - 0.5f);
    ASSERT_TRUE(skald && hurt);
    boss->health = boss->maxHealth * 0.5f;
    tw.advance(4.5f);  // two songs
    EXPECT_NEAR(hurt->health, hurt->maxHealth * 0.8f, 1e-3f);
    EXPECT_FLOAT_EQ(boss->health, boss->maxHealth * 0.5f);
    EXPECT_EQ(shownHealLines(*skald, boss->sceneObject()), 0);
}

// When the hero dies the ground glides to a halt; the boss and a shooter
// that walks up the field hold their place, an enemy walking down goes on.
TEST_F(BossRun, WhileTheGroundIsStoppedTheBossAndUpWalkersHoldTheirPlace) {
    BossEnemyScript* boss = spawnBoss("AxeTroll");
    EnemyScript* shooter = summon("Huskarl", -1.5f, 1);
    EnemyScript* walker = summon("Draugr", 1.5f, 1);
    ASSERT_TRUE(boss && shooter && walker);
    walker->turnToPlayer = false;
    ASSERT_GT(mapScrollSpeed(), 2.9f);
    tw.advance(0.5f);
    game().mapManager->Stop();
    tw.advance(1.2f);  // the ground stops within a second
    ASSERT_EQ(mapScrollSpeed(), 0);
    const float bossY = boss->transform().position().y, shooterY = shooter->transform().position().y,
                walkerY = walker->transform().position().y;
    tw.advance(5);
    EXPECT_NEAR(boss->transform().position().y, bossY, 1e-3f);
    EXPECT_NEAR(boss->transform().position().y, kRestY, 1e-3f);
    EXPECT_NEAR(shooter->transform().position().y, shooterY, 1e-3f);
    EXPECT_NEAR(walker->transform().position().y, walkerY - walker->speed * 5, 0.05f);
}

// A landed rock lies on the ground: it moves down with it, stays dangerous on
// the way, and is gone once it has left the field below.
TEST_F(BossRun, ALandedRockRidesTheGroundAndIsGoneOnceItLeavesTheField) {
    game().camera->Zoom(true, true);  // the run's view
    eng::SceneObject* t = world().templates().get("RockStrike");
    ASSERT_TRUE(t);
    eng::Ref<eng::SceneObject> rock(
        &world().instantiate(*t, {1, 2, 0}, eng::Quat::identity(), Parents::instance->enemyBullets));
    RockStrikeScript* strike = rock->getComponent<RockStrikeScript>();
    ASSERT_TRUE(strike);
    tw.advance(2);  // warning, fall, impact
    ASSERT_TRUE(strike->landed());
    const float y = rock->transform().position().y;
    tw.advance(1);
    EXPECT_NEAR(rock->transform().position().y, y - 3, 0.06f) << "the ground moves 3 units a second";
    EXPECT_TRUE(strike->areaDmg->activeInHierarchy());
    // The view's bottom edge is 6.4 below its middle; 1.5 further the rock is gone.
    const float seconds = (y - 3 + 6.4f + RockStrikeScript::kGoneBelowView) / 3;
    tw.advance(seconds - 0.1f);
    EXPECT_TRUE(rock);
    tw.advance(0.2f);
    EXPECT_FALSE(rock);
}

// Ten minutes of a boss that keeps throwing rocks: what it leaves on the
// field goes away again, so the number of live objects stays bounded.
TEST_F(BossRun, TenMinutesOfRockThrowsLeaveTheObjectCountBounded) {
    BossEnemyScript* boss = spawnBoss("ClubTroll");
    ASSERT_TRUE(boss);
    boss->damageable = false;
    size_t afterAMinute = 0, most = 0;
    for (int second = 1; second <= 600; ++second) {
        tw.advance(1, 1.0f / 30);
        most = std::max(most, world().objectCount());
        if (second == 60) afterAMinute = world().objectCount();
    }
    ASSERT_FALSE(boss->isDead);
    EXPECT_GT(boss->phasesDone, 200) << "it kept attacking";
    EXPECT_LT(most, afterAMinute + afterAMinute / 4) << "after a minute " << afterAMinute << ", at most " << most;
}

// The drunk dude's barrel rolls down from its cart; it smashes on a hero in
// its way (whose death only the test's rule blocks) and bursts into a blast.
TEST_F(BossRun, TheDrunkDudesBarrelRollsAtTheHeroAndBurstsOnIt) {
    BossEnemyScript* boss = spawnBoss("DrunkDude");
    ASSERT_TRUE(boss);
    giveHeroABody();
    tw.frame();
    auto* d = boss->sceneObject().getComponent<AnimatorEventDispatcher>();
    ASSERT_TRUE(d && d->m_animationEvents.count(1));
    eng::LogCapture log;
    d->EventDispatchIndex(1);
    MapEntityManager& entities = *game().mapEntityManager;
    ASSERT_EQ(entities.barrelsSpawned, 1);
    const std::vector<eng::Transform*>& rolled = entities.barrelSpawnParent->transform().children();
    ASSERT_EQ(rolled.size(), 1u);
    eng::Ref<EnemyScript> barrel(rolled.front()->sceneObject().getComponent<EnemyScript>());
    ASSERT_TRUE(barrel);
    const eng::Vec3 from = barrel->transform().position();
    placeHero({from.x, kHeroY});
    tw.advance(0.5f);
    EXPECT_LT(barrel->transform().position().y, from.y - 0.5f * (mapScrollSpeed() + 1)) << "it rolls, faster than the ground";
    for (int i = 0; i < 300 && barrel && !barrel->isDead; ++i) tw.frame();
    ASSERT_TRUE(barrel && barrel->isDead) << "it never reached the hero";
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, "Player death blocked")) << "it touched the hero harmlessly";
    std::vector<Aoe*> blasts;
    world().findAll(blasts);
    EXPECT_EQ(blasts.size(), 1u) << "no blast where it burst";
}

TEST_F(BossRun, BugMamaDropsABugAtEachBroodPoint) {
    EnemyScript* mama = summon("BossBugMama", 0, 2);
    ASSERT_TRUE(mama);
    tw.frame();
    freeze(*mama);
    NewEnemyManager& director = *game().enemyManager;
    const size_t before = director.aliveEnemies.size();
    tw.advance(3.2f);
    EXPECT_EQ(director.aliveEnemies.size(), before + 3);
}

TEST_F(BossRun, StoneGiantsGripHoldsTheHeroInReachWithItsTongue) {
    BossEnemyScript* boss = spawnBoss("StoneGiant");
    ASSERT_TRUE(boss);
    JotunnSlowdownScript* grip = boss->sceneObject().getComponentInChildren<JotunnSlowdownScript>(true);
    ASSERT_TRUE(grip);
    giveHeroABody();
    tw.frame();
    const eng::Vec3 at = grip->transform().position();
    placeHero({at.x + 0.3f, at.y - 0.3f});
    tw.advance(0.2f);
    EXPECT_GT(grip->tongueTime, 0);
    placeHero({0, -4});
    tw.advance(0.3f);
    EXPECT_LE(grip->tongueTime, 0);
}

}  // namespace
}  // namespace rs::testing
