// Trigger events through real frames: one 0.02 s physics step per 0.02 s
// frame unless a test says otherwise, so frame numbers are step numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/body2d.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/services/log.h"
#include "engine/testing/test_world.h"
#include "tests/engine/physics_test_support.h"

namespace eng {
namespace {

constexpr float kTriggerStep = 0.02f;

using Lines = testing::TriggerLines;
using testing::TriggerRecorder;

class PhysicsTriggers : public ::testing::Test {
protected:
    eng::testing::TestWorld tw;
    World& world = tw.world();
    Lines log;

    // An object at `pos` with a circle trigger and a recorder.
    CircleCollider2D& circle(const std::string& name, Vec2 pos, float radius = 0.5f) {
        SceneObject& o = world.create(name);
        o.transform().setPosition(Vec3(pos));
        auto& c = o.addComponent<CircleCollider2D>();
        c.radius = radius;
        o.addComponent<TriggerRecorder>().out = &log;
        return c;
    }
    void steps(int n) { tw.frames(n, kTriggerStep); }
    Lines take() { return std::exchange(log, {}); }
};

TEST_F(PhysicsTriggers, EnterThenStayEveryStepThenExit) {
    CircleCollider2D& a = circle("a", {0, 0});
    circle("b", {3, 0});
    steps(2);
    EXPECT_TRUE(take().empty());

    a.transform().setPosition({2.2f, 0, 0});  // 0.8 apart: overlapping
    steps(3);
    EXPECT_EQ(take(), (Lines{"3 a enter b", "3 b enter a", "4 a stay b", "4 b stay a", "5 a stay b", "5 b stay a"}));
    EXPECT_EQ(world.physics().contactCount(), 1);

    a.transform().setPosition({0, 0, 0});
    steps(2);
    EXPECT_EQ(take(), (Lines{"6 a exit b", "6 b exit a"}));
    EXPECT_EQ(world.physics().contactCount(), 0);
}

TEST_F(PhysicsTriggers, StayIsSentOncePerStepNotPerFrame) {
    circle("a", {0, 0});
    circle("b", {0.5f, 0});
    tw.frames(4, 0.05f);  // 0.2 s: 10 steps spread 2, 3, 2, 3 over the frames
    int enters = 0, stays = 0;
    for (const std::string& l : take()) {
        if (l.find(" a enter b") != std::string::npos) ++enters;
        if (l.find(" a stay b") != std::string::npos) ++stays;
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(stays, 9);
}

TEST_F(PhysicsTriggers, ObjectsMovedInFrameUpdatesAreSeenByTheNextStep) {
    struct Teleport : ComponentT<Teleport> {
        void onUpdate() override {
            if (world().time().frameCount == 2) transform().setPosition({0.2f, 0, 0});
        }
    };
    circle("a", {0, 0});
    circle("b", {5, 0}).sceneObject().addComponent<Teleport>();
    steps(4);
    EXPECT_EQ(take(), (Lines{"3 a enter b", "3 b enter a", "4 a stay b", "4 b stay a"}));
}

TEST_F(PhysicsTriggers, IntegrationRunsBeforeTheOverlapPassOfTheSameStep) {
    circle("a", {0, 0}).sceneObject().addComponent<Body2D>().velocity = {10, 0};  // 0.2 per step
    circle("b", {1.5f, 0});
    steps(3);  // a at 0.2, 0.4, 0.6: overlapping (distance < 1) after the third move
    EXPECT_EQ(take(), (Lines{"3 a enter b", "3 b enter a"}));
}

TEST_F(PhysicsTriggers, NothingHappensAtTimeScaleZero) {
    circle("a", {0, 0});
    circle("b", {0.1f, 0});
    world.setTimeScale(0);
    steps(10);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(world.physics().contactCount(), 0);
    world.setTimeScale(1);
    steps(1);
    EXPECT_EQ(take(), (Lines{"11 a enter b", "11 b enter a"}));
}

TEST_F(PhysicsTriggers, ShapeChangesApplyAtTheNextStep) {
    CircleCollider2D& a = circle("a", {0, 0}, 0.1f);
    BoxCollider2D& box = circle("b", {1.5f, 0}, 0.1f).sceneObject().addComponent<BoxCollider2D>();
    box.size = {0.2f, 0.2f};
    box.offset = {3, 0};
    steps(1);
    a.radius = 1.5f;  // reaches b's circle: 1.5 apart < 1.5 + 0.1
    steps(1);
    box.offset = {-1.5f, 0};  // b's box moves onto a: a second pair
    steps(1);
    EXPECT_EQ(take(), (Lines{"2 a enter b", "2 b enter a", "3 a stay b", "3 b stay a", "3 a enter b", "3 b enter a"}));
    EXPECT_EQ(world.physics().contactCount(), 2);
}

// ---------------------------------------------------------------- unregistering

enum class Removal { DisableCollider, DeactivateObject, DestroyObject, RemoveCollider };

std::string removalName(const ::testing::TestParamInfo<Removal>& info) {
    switch (info.param) {
        case Removal::DisableCollider: return "DisableCollider";
        case Removal::DeactivateObject: return "DeactivateObject";
        case Removal::DestroyObject: return "DestroyObject";
        case Removal::RemoveCollider: return "RemoveCollider";
    }
    return "Unknown";
}

class PhysicsTriggersRemoval : public PhysicsTriggers, public ::testing::WithParamInterface<Removal> {};

TEST_P(PhysicsTriggersRemoval, TheOtherSideGetsExitAndTheRemovedSideNothing) {
    circle("a", {0, 0});
    CircleCollider2D& b = circle("b", {0.5f, 0});
    steps(1);
    ASSERT_EQ(take(), (Lines{"1 a enter b", "1 b enter a"}));

    SceneObject& bo = b.sceneObject();
    switch (GetParam()) {
        case Removal::DisableCollider:
            b.setEnabled(false);
            EXPECT_EQ(take(), (Lines{"1 a exit b"}));  // at once, inside setEnabled
            break;
        case Removal::DeactivateObject:
            bo.setActive(false);
            EXPECT_EQ(take(), (Lines{"1 a exit b"}));
            break;
        case Removal::DestroyObject:
            world.destroy(bo);
            steps(1);  // b is torn down at the end of this frame; its stays are skipped
            EXPECT_EQ(take(), (Lines{"2 a exit b"}));
            break;
        case Removal::RemoveCollider:
            bo.removeComponent(b);
            steps(1);
            EXPECT_EQ(take(), (Lines{"2 a exit b"}));
            break;
    }
    EXPECT_EQ(world.physics().contactCount(), 0);
    steps(3);
    EXPECT_TRUE(take().empty());
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsTriggersRemoval,
                         ::testing::Values(Removal::DisableCollider, Removal::DeactivateObject, Removal::DestroyObject,
                                           Removal::RemoveCollider),
                         removalName);

TEST_F(PhysicsTriggers, ExitsOnUnregisterGoOutInPairOrder) {
    circle("a", {0, 0});
    CircleCollider2D& x = circle("x", {0.2f, 0});  // later than a, earlier than c and d
    circle("c", {0.4f, 0});
    circle("d", {0.2f, 0.2f});
    steps(1);
    take();
    x.setEnabled(false);
    EXPECT_EQ(take(), (Lines{"1 a exit x", "1 c exit x", "1 d exit x"}));
    EXPECT_EQ(world.physics().contactCount(), 3);  // a–c, a–d, c–d remain
}

TEST_F(PhysicsTriggers, ReenabledColliderEntersAgainAtTheNextStep) {
    circle("a", {0, 0});
    CircleCollider2D& b = circle("b", {0.5f, 0});
    steps(1);
    b.setEnabled(false);
    b.setEnabled(true);
    steps(1);
    EXPECT_EQ(take(), (Lines{"1 a enter b", "1 b enter a", "1 a exit b", "2 a enter b", "2 b enter a"}));
}

TEST_F(PhysicsTriggers, ColliderThatDisablesItselfOnEnterLeavesTheOtherSideUntold) {
    CircleCollider2D& a = circle("a", {0, 0});
    circle("b", {0.5f, 0});
    a.sceneObject().getComponent<TriggerRecorder>()->onEnter = [&](Collider2D&) { a.setEnabled(false); };
    steps(3);
    // b never heard Enter, so it gets no Exit either.
    EXPECT_EQ(take(), (Lines{"1 a enter b"}));
}

TEST_F(PhysicsTriggers, DisablingTheOtherInsideEnterSendsExitToTheSideThatEntered) {
    circle("a", {0, 0});
    CircleCollider2D& b = circle("b", {0.5f, 0});
    world.findByName("a")->getComponent<TriggerRecorder>()->onEnter = [&](Collider2D&) { b.setEnabled(false); };
    steps(2);
    EXPECT_EQ(take(), (Lines{"1 a enter b", "1 a exit b"}));
}

// Deferred and immediate destruction inside a callback, with a third collider
// overlapping both so later events of the same step name the victim.
class PhysicsTriggersDestroyInCallback : public PhysicsTriggers, public ::testing::WithParamInterface<bool> {};

TEST_P(PhysicsTriggersDestroyInCallback, LaterEventsForTheVictimAreSkipped) {
    const bool immediate = GetParam();
    CircleCollider2D& a = circle("a", {0, 0});
    circle("b", {0.4f, 0});
    circle("c", {0.2f, 0.2f});
    a.sceneObject().getComponent<TriggerRecorder>()->onEnter = [&](Collider2D& other) {
        if (other.sceneObject().name() != "b") return;
        if (immediate) world.destroyImmediateForTeardown(other.sceneObject());
        else world.destroy(other.sceneObject());
    };
    steps(2);
    // Pairs go (a,b), (a,c), (b,c). b is gone or dying after a's first call:
    // b hears nothing and c never hears of b. a entered b, so a is owed its Exit,
    // at once when b is freed inside the callback, else when b is torn down.
    Lines expected = immediate
        ? Lines{"1 a enter b", "1 a exit b", "1 a enter c", "1 c enter a", "2 a stay c", "2 c stay a"}
        : Lines{"1 a enter b", "1 a enter c", "1 c enter a", "1 a exit b", "2 a stay c", "2 c stay a"};
    EXPECT_EQ(take(), expected);
    EXPECT_EQ(world.findByName("b"), nullptr);
    EXPECT_EQ(world.physics().contactCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsTriggersDestroyInCallback, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Immediate" : "Deferred"; });

TEST_F(PhysicsTriggers, LaterListenersOnTheSameSideAreSkippedOnceTheOtherIsDestroyed) {
    CircleCollider2D& a = circle("a", {0, 0});
    a.sceneObject().addComponent<TriggerRecorder>().out = &log;  // a second listener on a
    circle("b", {0.4f, 0});
    a.sceneObject().getComponent<TriggerRecorder>()->onEnter = [&](Collider2D& other) { world.destroy(other.sceneObject()); };
    steps(1);
    // The second listener is skipped once b is dying. Entering is tracked per
    // collider side, not per listener, so both hear the Exit at teardown.
    EXPECT_EQ(take(), (Lines{"1 a enter b", "1 a exit b", "1 a exit b"}));
}

TEST_F(PhysicsTriggers, CollidersCreatedInCallbacksJoinAtTheNextStep) {
    circle("a", {0, 0});
    circle("b", {0.5f, 0});
    bool spawned = false;
    world.findByName("a")->getComponent<TriggerRecorder>()->onEnter = [&](Collider2D&) {
        if (!spawned) circle("c", {0.2f, 0});
        spawned = true;
    };
    steps(2);
    EXPECT_EQ(take(), (Lines{"1 a enter b", "1 b enter a",                  // c exists but is not tested yet
                             "2 a stay b", "2 b stay a", "2 a enter c", "2 c enter a", "2 b enter c",
                             "2 c enter b"}));
}

TEST_F(PhysicsTriggers, SteppingFromACallbackIsRefused) {
    circle("a", {0, 0});
    circle("b", {0.5f, 0});
    world.findByName("a")->getComponent<TriggerRecorder>()->onEnter = [&](Collider2D&) { world.physics().step(kTriggerStep); };
    LogCapture capture;
    steps(2);
    EXPECT_EQ(capture.count(LogLevel::Error), 1u);
    EXPECT_EQ(take(), (Lines{"1 a enter b", "1 b enter a", "2 a stay b", "2 b stay a"}));
}

// ---------------------------------------------------------------- filtering and owners

TEST_F(PhysicsTriggers, LayerMatrixIsSymmetricAndFiltersPairs) {
    PhysicsWorld& physics = world.physics();
    EXPECT_TRUE(physics.layersCollide(3, 5));
    physics.setLayerCollision(3, 5, false);
    EXPECT_FALSE(physics.layersCollide(5, 3));
    EXPECT_TRUE(physics.layersCollide(3, 3));
    EXPECT_TRUE(physics.layersCollide(5, 6));

    circle("a", {0, 0}).sceneObject().setLayer(3);
    circle("b", {0.1f, 0}).sceneObject().setLayer(5);
    circle("c", {0, 0.1f}).sceneObject().setLayer(5);
    steps(1);
    EXPECT_EQ(take(), (Lines{"1 b enter c", "1 c enter b"}));  // a–b and a–c filtered

    physics.setLayerCollision(5, 3, true);
    steps(1);
    EXPECT_EQ(take(), (Lines{"2 a enter b", "2 b enter a", "2 a enter c", "2 c enter a", "2 b stay c",
                             "2 c stay b"}));
}

TEST_F(PhysicsTriggers, CollidersOfOneObjectNeverPair) {
    CircleCollider2D& a = circle("a", {0, 0});
    a.sceneObject().addComponent<BoxCollider2D>();
    circle("b", {0.8f, 0});  // overlaps both of a's colliders
    steps(1);
    // Two pairs with b (one per collider of a), none inside a.
    EXPECT_EQ(take(), (Lines{"1 a enter b", "1 b enter a", "1 a enter b", "1 b enter a"}));
    EXPECT_EQ(world.physics().contactCount(), 2);
}

TEST_F(PhysicsTriggers, ChildCollidersReportToTheirBodysObjectAndNeverPairWithEachOther) {
    SceneObject& ship = world.create("ship");
    Body2D& body = ship.addComponent<Body2D>();
    ship.addComponent<TriggerRecorder>().out = &log;
    CircleCollider2D& hull = circle("hull", {0, 0});
    hull.transform().setParent(&ship.transform());
    SceneObject& wing = world.create("wing", &ship.transform());
    wing.transform().setLocalPosition({0.3f, 0, 0});
    auto& wingBox = wing.addComponent<BoxCollider2D>();  // overlaps the hull, same body: no pair
    circle("enemy", {-0.8f, 0});  // reaches the hull only

    EXPECT_EQ(hull.attachedBody(), &body);
    EXPECT_EQ(wingBox.attachedBody(), &body);
    steps(1);
    // The hull side goes to the hull's own components, then the ship's.
    EXPECT_EQ(take(), (Lines{"1 hull enter enemy", "1 ship enter enemy", "1 enemy enter hull"}));
    EXPECT_EQ(world.physics().contactCount(), 1);

    // Without the body, the siblings become independent and pair up.
    world.destroy(body);
    steps(2);
    Lines lines = take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "3 hull enter wing"), lines.end());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "3 ship stay enemy"), 0);
}

TEST_F(PhysicsTriggers, BodiesFollowReparentingAndBodiesAddedOrRemoved) {
    SceneObject& ship = world.create("ship");
    Body2D& shipBody = ship.addComponent<Body2D>();
    ship.addComponent<TriggerRecorder>().out = &log;
    CircleCollider2D& hull = circle("hull", {0, 0});
    hull.transform().setParent(&ship.transform());
    CircleCollider2D& drone = circle("drone", {0.3f, 0});
    steps(1);
    EXPECT_EQ(take(), (Lines{"1 hull enter drone", "1 ship enter drone", "1 drone enter hull"}));

    // Docked: one body with the hull, so no pair, and the ship hears the drone's side.
    drone.transform().setParent(&ship.transform());
    EXPECT_EQ(drone.attachedBody(), &shipBody);
    steps(1);
    EXPECT_EQ(take(), (Lines{"2 hull exit drone", "2 ship exit drone", "2 drone exit hull", "2 ship exit hull"}));

    // A body of its own makes it a separate mover again.
    Body2D& own = drone.sceneObject().addComponent<Body2D>();
    EXPECT_EQ(drone.attachedBody(), &own);
    steps(1);
    EXPECT_EQ(take(), (Lines{"3 hull enter drone", "3 ship enter drone", "3 drone enter hull"}));

    // Its body gone at the end of the frame, it rides with the ship once more.
    world.destroy(own);
    steps(1);
    EXPECT_EQ(take(), (Lines{"4 hull stay drone", "4 ship stay drone", "4 drone stay hull"}));
    EXPECT_EQ(drone.attachedBody(), &shipBody);
    steps(1);
    EXPECT_EQ(take(), (Lines{"5 hull exit drone", "5 ship exit drone", "5 drone exit hull", "5 ship exit hull"}));
}

TEST_F(PhysicsTriggers, ListenersAddedOrRemovedHearFromTheNextStep) {
    circle("a", {0, 0});
    SceneObject& mute = world.create("mute");
    mute.transform().setPosition({0.5f, 0, 0});
    mute.addComponent<CircleCollider2D>();
    steps(1);
    EXPECT_EQ(take(), (Lines{"1 a enter mute"}));

    TriggerRecorder& late = mute.addComponent<TriggerRecorder>();
    late.out = &log;
    steps(1);
    EXPECT_EQ(take(), (Lines{"2 a stay mute", "2 mute stay a"}));

    world.destroy(late);
    steps(2);
    EXPECT_EQ(take(), (Lines{"3 a stay mute", "3 mute stay a", "4 a stay mute"}));
}

TEST_F(PhysicsTriggers, DisabledComponentsAreNotCalled) {
    CircleCollider2D& a = circle("a", {0, 0});
    circle("b", {0.5f, 0});
    a.sceneObject().getComponent<TriggerRecorder>()->setEnabled(false);
    steps(2);
    EXPECT_EQ(take(), (Lines{"1 b enter a", "2 b stay a"}));
}

// ---------------------------------------------------------------- order

// The same three mutually overlapping colliders, laid out in every vertical
// order: events follow creation order, never position.
class PhysicsTriggersOrder : public PhysicsTriggers, public ::testing::WithParamInterface<std::vector<float>> {};

TEST_P(PhysicsTriggersOrder, EventsFollowCreationSequenceNotLayout) {
    const std::vector<float>& y = GetParam();
    circle("a", {0, y[0]});
    circle("b", {0.1f, y[1]});
    circle("c", {0.2f, y[2]});
    steps(1);
    EXPECT_EQ(take(), (Lines{"1 a enter b", "1 b enter a", "1 a enter c", "1 c enter a", "1 b enter c",
                             "1 c enter b"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsTriggersOrder,
                         ::testing::Values(std::vector<float>{0, 0.2f, 0.4f}, std::vector<float>{0, 0.4f, 0.2f},
                                           std::vector<float>{0.2f, 0, 0.4f}, std::vector<float>{0.2f, 0.4f, 0},
                                           std::vector<float>{0.4f, 0, 0.2f}, std::vector<float>{0.4f, 0.2f, 0}));

TEST_F(PhysicsTriggers, OrderStaysByCreationAfterObjectsCrossEachOther) {
    CircleCollider2D& a = circle("a", {0, -5});
    CircleCollider2D& b = circle("b", {0, 5});
    circle("c", {0, 0});
    steps(1);
    a.transform().setPosition({0, 0.1f, 0});  // a and b swap sides around c
    b.transform().setPosition({0, -0.1f, 0});
    steps(1);
    EXPECT_EQ(take(), (Lines{"2 a enter b", "2 b enter a", "2 a enter c", "2 c enter a", "2 b enter c",
                             "2 c enter b"}));
}

}  // namespace
}  // namespace eng
