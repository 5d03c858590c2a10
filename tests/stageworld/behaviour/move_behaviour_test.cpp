// Movers: following sideways, wandering, staying in an area, keeping away.
#include <gtest/gtest.h>

#include "engine/physics/body2d.h"
#include "engine/physics/box_collider2d.h"
#include "stageworld/behaviour/entity_behaviour_graph.h"
#include "stageworld/behaviour/entity_move_behaviours.h"
#include "stageworld/enemies/a_enemy.h"
#include "tests/stageworld/stage_test_support.h"

namespace sw::testing {
namespace {

// Moves an enemy by ticking its behaviour graph by hand and compares positions. use() adds one
// mover, sets the graph up on the entity and begins it; tick() then sets the frame time and ticks
// the graph directly, without advancing the world. The enemy supplies the speed of 2 and the
// target, a player at (3, -3, 0), so both are in place before a mover starts.
struct MoverFixture : StageFixture {
    eng::SceneObject* entity = nullptr;
    AEnemy* enemy = nullptr;
    EntityBehaviourGraph graph;

    MoverFixture() {
        buildShell();
        entity = &world().create("Entity");
        enemy = &entity->addComponent<AEnemy>();
        enemy->m_speed = 2;
        enemy->SetTarget(&spawnPlayer({3, -3, 0}));
    }
    // Runs Setup and Begin as well, so options such as decisionTime are set on the mover before it
    // is passed in.
    template <class T>
    T& use(std::unique_ptr<T> b) {
        T& ref = *b;
        graph.m_behaviours.push_back(std::move(b));
        graph.Setup(*entity);
        graph.Begin();
        return ref;
    }
    eng::Vec3 pos() const { return entity->transform().position(); }
    void tick(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            // Written before the graph's Tick, since movers scale their step by this value; n
            // ticks stand for n × dt seconds.
            world().time().deltaTime = dt;
            graph.Tick();
        }
    }
};

TEST_F(MoverFixture, FollowingByDefaultClosesTheSidewaysGapOnly) {
    use(std::make_unique<EntityFollowBehaviour>());
    tick(1, 0.1f);
    // A fraction speed × dt of the gap: 3 × 1 × 0.1 × 2.
    EXPECT_NEAR(pos().x, 0.6f, 1e-5f);
    EXPECT_EQ(pos().y, 0.0f);
    // Each tick closes 0.04 of what is left, so the gap shrinks without overshooting: 2.4 ×
    // 0.96^200 is about 0.0007, inside the tolerance.
    tick(200);
    EXPECT_NEAR(pos().x, 3.0f, 1e-3f);
}

TEST_F(MoverFixture, AWandererStandsStillUntilItsFirstDecision) {
    auto r = std::make_unique<EntityMoveRandomBehaviour>();
    r->decisionTime = 2;
    use(std::move(r));
    tick(99);  // 1.98 s
    EXPECT_EQ(pos(), (eng::Vec3{}));
    // Brings the total to 2.02 s, past the decision time of 2 s, with a tick to spare for rounding
    // in the summed frame times.
    tick(2);
    EXPECT_NE(pos(), (eng::Vec3{}));
    EXPECT_EQ(pos().z, 0.0f);
}

TEST_F(MoverFixture, AWandererPicksUnnormalisedDirectionsInTheUnitSquare) {
    auto r = std::make_unique<EntityMoveRandomBehaviour>();
    // As long as one tick, so that the 400 ticks sample many directions.
    r->decisionTime = 0.02f;
    EntityMoveRandomBehaviour& w = use(std::move(r));
    bool longerThanOne = false;
    for (int i = 0; i < 400; ++i) {
        tick(1);
        eng::Vec3 d = w.direction();
        ASSERT_LE(std::fabs(d.x), 1.0f);
        ASSERT_LE(std::fabs(d.y), 1.0f);
        // Both parts may reach 1, so a diagonal can be up to about 1.41 long. Normalised
        // directions would not show such lengths.
        longerThanOne |= d.magnitude() > 1.0f;
    }
    EXPECT_TRUE(longerThanOne);
}

TEST_F(MoverFixture, TheAreaClampsThePositionAndFlattensDepthUnlessDisabled) {
    EntityMoveInAreaBehaviour& area = use(std::make_unique<EntityMoveInAreaBehaviour>());
    struct Case { eng::Vec3 from, to; };
    // The first case is held at x = -2.5 and y = 2 and loses its depth, the second is lifted to y
    // = 0, and the third lies inside and stays put.
    for (Case c : {Case{{-4, 5, 1}, {-2.5f, 2, 0}}, Case{{1, -1, 0}, {1, 0, 0}}, Case{{1, 1, 0}, {1, 1, 0}}}) {
        entity->transform().setPosition(c.from);
        tick(1);
        EXPECT_EQ(pos(), c.to);
    }
    area.enabled = false;
    entity->transform().setPosition({9, 9, 0});
    tick(1);
    EXPECT_EQ(pos(), (eng::Vec3{9, 9, 0}));
}

TEST_F(MoverFixture, AnAvoiderMovesAwayOnlyWithinItsDistance) {
    eng::BoxCollider2D& box = entity->addComponent<eng::BoxCollider2D>();
    box.size = {2, 1};
    auto a = std::make_unique<EntityAvoidBehaviour>();
    a->minDistance = 1;  // limit: 1 + half the width = 2
    use(std::move(a));
    // One step is speed × dt = 2 × 0.02 = 0.04. The player stays 3 below, which would put it out
    // of range if height counted, so the distance is sideways only. At equal x the mover goes
    // left, as if the target were on its right.
    struct Case { float targetX; float moved; };
    // The target on the right pushes it left; exactly at the limit still counts.
    for (Case c : {Case{2.0f, -0.04f}, Case{2.001f, 0.0f}, Case{-1.5f, 0.04f}, Case{0.0f, -0.04f}}) {
        // Both are put back for each case, so that one case's step does not shift the next one's
        // distance.
        entity->transform().setPosition({0, 0, 0});
        player->transform().setPosition({c.targetX, -3, 0});
        tick(1);
        EXPECT_NEAR(pos().x, c.moved, 1e-6f) << "target at " << c.targetX;
    }
}

TEST_F(MoverFixture, MoversPickTheirControllerFromTheEntity) {
    EntityFollowBehaviour& f = use(std::make_unique<EntityFollowBehaviour>());
    EXPECT_EQ(f.controller(), EntityMoveBehaviour::EController::Transform);
    entity->addComponent<eng::Body2D>();
    // Setup runs again once the body is there, and the same mover then reports the rigid body
    // controller in place of the transform.
    graph.Setup(*entity);
    EXPECT_EQ(f.controller(), EntityMoveBehaviour::EController::RigidBody);
}

}  // namespace
}  // namespace sw::testing
