/*
 * Builds enemies, bosses and drops by hand on top of the stage fixture, so a test can set each one
 * up before it runs. The constructor registers a template for each coin and power-up name, marked
 * with its kind and worth. A test creates an enemy inactive, adjusts it, activates it, and then
 * reads the shots and drops found in the world.
 */
#pragma once
// Enemies and bosses built by hand on the stage fixture, with coin and loot
// templates that record what they are worth.
#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider2d.h"
#include "stageworld/enemies/a_boss.h"
#include "stageworld/shots/enemy_bullet.h"
#include "tests/stageworld/stage_test_support.h"

namespace sw::testing {

// What a drop template is, for counting.
class DropMark : public eng::ComponentT<DropMark> {
public:
    std::string kind;
    int worth = 0;
};

struct EnemyFixture : StageFixture {
    EnemyFixture() {
        content->assets.coinsPrefabs = {"coin1", "coin5"};
        content->assets.powerUpPrefab = "powerUp";
        content->assets.canonUpgradePrefab = "upgrade";
        for (auto [name, worth] : {std::pair{"coin1", 1}, {"coin5", 5}, {"powerUp", 0}, {"upgrade", 0}}) {
            std::string n = name;
            int w = worth;
            // The name and worth are captured by value, so the builder does not depend on the
            // loop's locals, which end with each pass.
            addTemplate(n, [n, w](eng::SceneObject& root) {
                DropMark& m = root.addComponent<DropMark>();
                m.kind = n;
                m.worth = w;
            });
        }
        buildShell();
    }

    template <class T = AEnemy>
    T& enemy(eng::Vec3 at = {0, 0, 0}, float speed = 0) {
        eng::SceneObject& o = world().create("Enemy", EntitiesParents::enemies());
        // Stays inactive so a test can change fields before the enemy starts; activate() switches
        // it on and runs one frame.
        o.setActive(false);
        o.transform().setPosition(at);
        o.setTag(eng::Tag(tags::kEnemy));
        o.addComponent<eng::Body2D>();
        o.addComponent<eng::CircleCollider2D>().radius = 0.4f;
        T& e = o.addComponent<T>();
        e.m_speed = speed;
        return e;
    }
    void activate(AEnemy& e) {
        e.sceneObject().setActive(true);
        tw.frame();
    }

    // Enemy shots in flight (pooled ones that went back do not count).
    std::vector<EnemyBullet*> shots() {
        std::vector<EnemyBullet*> all, live;
        world().findAll(all);
        for (EnemyBullet* b : all)
            if (!b->destroyed()) live.push_back(b);
        return live;
    }

    struct Drops {
        int coins = 0, worth = 0, powerUps = 0, upgrades = 0;
    };
    Drops drops() {
        Drops d;
        std::vector<DropMark*> all;
        world().findAll(all);
        for (DropMark* m : all) {
            // An object marked for destruction can still be found in the world, so it is left out
            // of the count.
            if (m->sceneObject().isPendingDestroy()) continue;
            // Two coin1 and one coin5 give coins 3 and worth 7.
            if (m->kind.starts_with("coin")) {
                ++d.coins;
                d.worth += m->worth;
            }
            d.powerUps += m->kind == "powerUp";
            d.upgrades += m->kind == "upgrade";
        }
        return d;
    }
};

}  // namespace sw::testing
