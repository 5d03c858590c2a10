// Parked objects: a pool that parks an object and revives it must leave a run
// exactly as destroying it and making a fresh copy does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/circle_collider2d.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/scene/world_hash.h"
#include "engine/testing/test_world.h"
#include "tests/engine/physics_test_support.h"

namespace eng {
namespace {

using testing::TriggerLines;
using testing::TriggerRecorder;

// Appends its object's name to a list on each update, so the list shows which objects ran and in
// which order.
class UpdateLog : public ComponentT<UpdateLog> {
public:
    // Must point at a live list before the first update, as onUpdate does not test it. Copies made
    // from the template write to the same list, which is how Shot and Trail turn up in it.
    std::vector<std::string>* out = nullptr;
    void onUpdate() override { out->push_back(sceneObject().name()); }
};

// What one run leaves behind, held by value so that two runs can be compared after their worlds
// are gone.
struct Seen {
    TriggerLines triggers;
    std::vector<std::string> updates;  // the last frame's
    std::vector<std::string> shotsChildren;
    size_t objects = 0;
    uint64_t hash = 0;
};

// A, a shot, B; the shot ends and, a frame after C appears, a shot comes
// again, by reviving the parked one or by making a fresh copy.
Seen play(bool pooled) {
    eng::testing::TestWorld tw;
    World& world = tw.world();
    Seen seen;
    auto touchy = [&](SceneObject& o) {
        o.addComponent<CircleCollider2D>().radius = 0.5f;
        o.addComponent<TriggerRecorder>().out = &seen.triggers;
        o.addComponent<UpdateLog>().out = &seen.updates;
    };
    SceneObject& holder = world.create("Templates");
    // The inactive holder keeps the template and its own Trail from updating, so the names Shot
    // and Trail in the list come from copies.
    holder.setActive(false);
    SceneObject& shotTemplate = world.create("Shot", &holder.transform());
    touchy(shotTemplate);
    world.create("Trail", &shotTemplate.transform()).addComponent<UpdateLog>().out = &seen.updates;
    touchy(world.create("A"));
    Transform& shots = world.create("Shots").transform();
    SceneObject& shot = world.instantiate(shotTemplate, {0, 0, 0}, Quat::identity(), &shots);
    touchy(world.create("B"));
    tw.frames(2);

    const size_t before = world.objectCount();
    int handedOver = 0;
    if (pooled) {
        // Parking takes effect during the next frame, not here. By the end of that frame the
        // handler must have run exactly once, counted through the untyped pointer.
        world.park(shot, [](void* n, SceneObject&) { ++*static_cast<int*>(n); }, &handedOver);
        EXPECT_TRUE(shot.isPendingDestroy()) << "until the destroy pass, as a destroyed one";
        EXPECT_TRUE(shot.activeInHierarchy());
    } else {
        world.destroy(shot);
    }
    tw.frame();
    if (pooled) {
        EXPECT_EQ(handedOver, 1);
        EXPECT_TRUE(shot.isParked());
        std::vector<SceneObject*> all;
        world.findAllObjects(all);
        EXPECT_EQ(std::count(all.begin(), all.end(), &shot), 0) << "a parked object is off the books";
        EXPECT_EQ(shots.childCount(), 0);
    }
    EXPECT_EQ(world.objectCount(), before - 2) << "the shot and its trail";
    world.create("C").addComponent<UpdateLog>().out = &seen.updates;
    if (pooled) {
        // Revival has to move the shot behind C in creation order. Parent and position, which
        // instantiate takes as arguments, are then set by hand, and activation comes last so that
        // the shot becomes active in its final place.
        world.reviveAsNew(shot);
        shot.transform().setParent(&shots, false);
        shot.transform().setPosition({0, 0, 0});
        shot.setActive(true);
    } else {
        world.instantiate(shotTemplate, {0, 0, 0}, Quat::identity(), &shots);
    }
    tw.frames(2);

    // The last two frames add five names each (A, B, C, Shot, Trail), so at least five are present
    // and the cut leaves the final frame alone.
    seen.updates.erase(seen.updates.begin(), seen.updates.end() - 5);
    for (Transform* c : shots.children()) seen.shotsChildren.push_back(c->sceneObject().name());
    seen.objects = world.objectCount();
    seen.hash = hashWorldState(world);
    return seen;
}

// The fresh run is asserted against a literal list first: two runs that agreed on a wrong order
// would prove nothing.
TEST(ScenePark, ARevivedObjectTakesThePlaceOfAFreshCopy) {
    const Seen fresh = play(false);
    const Seen pooled = play(true);
    // The fresh copy comes last: in creation order after C.
    ASSERT_EQ(fresh.updates, (std::vector<std::string>{"A", "B", "C", "Shot", "Trail"}));
    EXPECT_EQ(pooled.updates, fresh.updates);
    EXPECT_EQ(pooled.triggers, fresh.triggers);
    EXPECT_EQ(pooled.shotsChildren, (std::vector<std::string>{"Shot"}));
    EXPECT_EQ(pooled.objects, fresh.objects);
    EXPECT_EQ(pooled.hash, fresh.hash);
}

TEST(ScenePark, ParkedObjectsGoWithTheirScene) {
    eng::testing::TestWorld tw;
    World& world = tw.world();
    world.scenes().registerScene("Main", [](World& w, Scene&) { w.create("Main.root"); });
    world.scenes().registerScene("Other", [](World& w, Scene&) { w.create("Other.root"); });
    world.scenes().load("Main");
    SceneObject& parked = world.create("Parked");
    world.park(parked, nullptr, nullptr);
    tw.frame();
    ASSERT_TRUE(parked.isParked());
    // The parked object is no longer among those the world lists, so this reference is what shows
    // that a scene change destroys it as well.
    Ref<SceneObject> ref(&parked);
    world.scenes().load("Other");
    tw.frame();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_NE(world.findByName("Other.root"), nullptr);
}

}  // namespace
}  // namespace eng
