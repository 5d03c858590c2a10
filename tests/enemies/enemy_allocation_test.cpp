// The hot path of a fight: enemies moving, tinting, squashing and flashing
// under a stream of hits allocate nothing once warmed up.
#include <vector>

#include <gtest/gtest.h>

#include "enemies/enemy_script.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/test_world.h"

namespace rs::testing {
namespace {

// Twelve enemies are assembled by hand in a bare test world and put through the same per-frame
// loop twice. The first run is uncounted and lets buffers reach their working size; the second
// runs inside an allocation scope whose count must be zero. The order matters, because growth left
// over for the second run would be counted.
TEST(EnemyAllocation, AStreamOfHitsAndSlowDownsAllocatesNothing) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    eng::testing::TestWorld tw;
    eng::World& world = tw.world();
    std::vector<EnemyScript*> enemies;
    for (int i = 0; i < 12; ++i) {
        eng::SceneObject& o = world.create("Enemy");
        o.setActive(false);
        o.setTag("Enemy");
        o.transform().setPosition({-3 + 0.5f * static_cast<float>(i), 2, 0});
        EnemyScript& e = o.addComponent<EnemyScript>();
        e.speed = 0.1f;
        o.addComponent<eng::CircleCollider2D>().radius = 0.3f;
        eng::SceneObject& body = world.create("Body", &o.transform());
        e.body = &body;
        e.tintedSpriteRenderers.push_back(&body.addComponent<eng::SpriteRenderer>());
        o.setActive(true);
        enemies.push_back(&e);
    }
    auto fight = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            for (EnemyScript* e : enemies) {
                // Refilling health before every one-point hit keeps damage from piling up over the
                // 300 frames, so no enemy is worn down to death midway.
                e->health = e->maxHealth = 1e6f;
                e->TakeDamage(1);
                // Frames 0, 30, 60 and 90 of the counted run each slow every enemy again.
                if (f % 30 == 0) e->SlowEnemy(0.4f);
            }
            tw.frame();
        }
    };
    fight(180);  // warm-up: tween slots and contact buffers grown
    eng::testing::AllocationScope scope;
    fight(120);
    EXPECT_EQ(scope.count(), 0u);
}

}  // namespace
}  // namespace rs::testing
