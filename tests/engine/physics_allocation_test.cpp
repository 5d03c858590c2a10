// Steady-state physics steps allocate nothing, even while contacts come and
// go, colliders are switched off and on, and every contact is listened to.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/services/random.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/test_world.h"

namespace eng {
namespace {

struct Listener : ComponentT<Listener> {
    int calls = 0;
    void onTriggerEnter(Collider2D&) override { ++calls; }
    void onTriggerStay(Collider2D&) override { ++calls; }
    void onTriggerExit(Collider2D&) override { ++calls; }
};

// Bounces the object inside a 6 × 12 box and blinks its collider now and then.
struct Wanderer : ComponentT<Wanderer> {
    Collider2D* collider = nullptr;
    int blinkEvery = 0;
    void onPhysicsStep() override {
        Body2D& body = *sceneObject().getComponent<Body2D>();
        Vec3 p = transform().position();
        if (p.x < 0 || p.x > 6) body.velocity.x = -body.velocity.x;
        if (p.y < 0 || p.y > 12) body.velocity.y = -body.velocity.y;
        if (blinkEvery && world().time().frameCount % blinkEvery == 0) collider->setEnabled(!collider->enabled());
    }
};

TEST(PhysicsAllocation, SteadyStateStepsAllocateNothing) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    eng::testing::TestWorld tw;
    World& world = tw.world();
    Random rng(5);
    std::vector<Listener*> listeners;
    for (int i = 0; i < 250; ++i) {
        SceneObject& o = world.create("w");
        o.transform().setPosition({rng.range(0.0f, 6.0f), rng.range(0.0f, 12.0f), 0});
        auto& c = o.addComponent<CircleCollider2D>();
        c.radius = rng.range(0.1f, 0.4f);
        o.addComponent<Body2D>().velocity = rng.insideUnitCircle() * 3.0f;
        auto& w = o.addComponent<Wanderer>();
        w.collider = &c;
        w.blinkEvery = i % 7 == 0 ? 13 : 0;
        listeners.push_back(&o.addComponent<Listener>());
    }
    tw.frames(200, 0.02f);  // warm-up: buffers reach their working size
    int before = 0;
    for (Listener* l : listeners) before += l->calls;

    eng::testing::AllocationScope scope;
    tw.frames(200, 0.02f);
    EXPECT_EQ(scope.count(), 0u);

    int after = 0;
    for (Listener* l : listeners) after += l->calls;
    EXPECT_GT(after - before, 50000);  // the steps really did deliver events
}

}  // namespace
}  // namespace eng
