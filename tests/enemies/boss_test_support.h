#pragma once
// Boss tests in the shipped run scene: a boss template spawned at its resting
// point in front of a hero who cannot die, and a watch over the fight that
// counts what the boss's clips made happen.
#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "enemies/bosses/animator_event_dispatcher.h"
#include "enemies/bosses/boss_enemy_script.h"
#include "enemies/bosses/tentacle_script.h"
#include "enemies/enemy_bullet_script.h"
#include "enemies/hazards/hazard_templates.h"
#include "enemies/hazards/line_connection_script.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/run_links.h"
#include "enemies/shooting_enemy.h"
#include "engine/math/mathf.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/scene/template_library.h"
#include "map/map_entity_manager.h"
#include "map/parents.h"
#include "tests/core/core_test_support.h"

namespace rs::testing {

struct Watch {
    std::map<int, int> dispatched;  // dispatcher index -> calls
    int shots = 0;
    std::vector<float> angles;      // each shot's heading in degrees, in firing order
    std::vector<size_t> volleys;    // shots fired in the same frame
    int minions = 0;                // enemies summoned through the wave director
    std::vector<float> summonedX;   // where each of them appeared
    int strikes = 0;                // strikes and other drops under the shot parent
    int tentacles = 0;              // most tentacles up at once
    int barrels = 0;                // barrels rolled onto the ground
};

struct BossRun : RunFixture {
    static constexpr float kRestY = 3.5f;
    static constexpr float kHeroY = -4;

    Watch* current = nullptr;
    int64_t frameNo = 0;
    int64_t lastShotFrame = -1;
    std::set<const AnimatorEventDispatcher*> spied;
    std::set<const ShootingEnemy*> guns;

    BossRun() {
        // The strikes and the grip the bosses drop, as the game installs them at start-up.
        EXPECT_TRUE(installHazards(world(), dataDir()));
        PlayerScript& hero = *game().player;
        hero.deathAllowedFuncs.push_back([](PlayerScript&) { return false; });
        tw.advance(PlayerScript::kResetSeconds);  // the hero's glide back to its start would undo a placing
        placeHero({0, kHeroY});
    }
    eng::World& world() { return tw.world(); }
    NewEnemyManager& director() { return *game().enemyManager; }

    void placeHero(eng::Vec2 at) { game().player->transform().setPosition({at.x, at.y, 0}); }
    // A "Player" trigger on the hero, for the areas that react to it.
    void giveHeroABody() {
        eng::SceneObject& hero = game().player->sceneObject();
        hero.setTag("Player");
        if (!hero.getComponent<eng::Collider2D>()) hero.addComponent<eng::CircleCollider2D>().radius = 0.3f;
    }

    // The boss at its resting point, holding still against the ground.
    BossEnemyScript* spawnBoss(std::string_view kind) {
        const eng::SceneObject* t = world().templates().get(kind);
        if (!t) return nullptr;
        eng::SceneObject* parent = director().enemySpawnParent.get();
        eng::SceneObject& o = world().instantiate(*t, {0, kRestY, 0}, eng::Quat::identity(),
                                                  parent ? &parent->transform() : nullptr);
        BossEnemyScript* boss = o.getComponent<BossEnemyScript>();
        if (!boss) return nullptr;
        boss->walkToPos = {0, kRestY};
        boss->speed = mapScrollSpeed();  // its own motion cancels the ground's, as in a run
        return boss;
    }

    EnemyScript* summon(const char* name, float x, float y) {
        return director().SpawnNormalEnemy(world().templates().get(name), x, y);
    }
    // Holds an enemy where it stands (the ground does not move in these tests).
    static void freeze(EnemyScript& e) { e.speed = 0; }

    int countTentacles() {
        std::vector<TentacleScript*> all;
        world().findAll(all);
        return static_cast<int>(all.size());
    }

    int shownHealLines(EnemyScript& healer, const eng::SceneObject& target) {
        std::vector<LineConnectionScript*> lines;
        healer.sceneObject().getComponentsInChildren(lines, true);
        int n = 0;
        for (LineConnectionScript* l : lines)
            if (l->active && l->target.get() == &target) ++n;
        return n;
    }

    // Counts the dispatcher's calls and the gun's shots into whichever watch is running.
    void spy(BossEnemyScript& boss) {
        auto* d = boss.sceneObject().getComponent<AnimatorEventDispatcher>();
        if (d && !spied.count(d)) {
            spied.insert(d);
            for (auto& [index, call] : d->m_animationEvents) {
                if (!call) continue;
                auto inner = call;
                const int i = index;
                call = [this, inner, i] {
                    if (current) ++current->dispatched[i];
                    inner();
                };
            }
        }
        auto* gun = boss.sceneObject().getComponent<ShootingEnemy>();
        if (gun && !guns.count(gun)) {
            guns.insert(gun);
            gun->onShoot += [this](eng::SceneObject& shot) {
                if (!current) return;
                ++current->shots;
                if (auto* b = shot.getComponent<EnemyBulletScript>())
                    current->angles.push_back(std::atan2(b->velocity.y, b->velocity.x) * eng::mathf::kRad2Deg);
                if (lastShotFrame == frameNo && !current->volleys.empty())
                    ++current->volleys.back();
                else
                    current->volleys.push_back(1);
                lastShotFrame = frameNo;
            };
        }
    }

    // Runs the fight for `seconds` and reports what happened.
    Watch watch(BossEnemyScript& boss, float seconds) {
        Watch w;
        current = &w;
        eng::Ref<BossEnemyScript> ref(&boss);
        std::set<uint64_t> drops, alive;
        for (const auto& e : director().aliveEnemies) alive.insert(e.id().packed());
        MapEntityManager* entities = game().mapEntityManager.get();
        const int barrelsBefore = entities ? entities->barrelsSpawned : 0;
        const int frames = static_cast<int>(std::ceil(seconds / eng::testing::TestWorld::kFrame - 1e-3f));
        for (int f = 0; f < frames; ++f) {
            if (BossEnemyScript* b = ref.get(); b && b->started()) spy(*b);
            ++frameNo;
            tw.frame();
            if (Parents* p = Parents::instance.get(); p && p->enemyBullets)
                for (eng::Transform* c : p->enemyBullets->children())
                    if (!c->sceneObject().getComponent<EnemyBulletScript>() &&
                        !c->sceneObject().getComponent<TentacleScript>())
                        drops.insert(c->sceneObject().id().packed());
            for (const auto& e : director().aliveEnemies)
                if (EnemyScript* enemy = e.get(); enemy && alive.insert(e.id().packed()).second) {
                    ++w.minions;
                    w.summonedX.push_back(enemy->transform().position().x);
                }
            w.tentacles = std::max(w.tentacles, countTentacles());
        }
        w.strikes = static_cast<int>(drops.size());
        w.barrels = (entities ? entities->barrelsSpawned : 0) - barrelsBefore;
        current = nullptr;
        return w;
    }
};

}  // namespace rs::testing
