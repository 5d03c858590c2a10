// Scene loading: progress that holds at 0.9, single and additive loads,
// the active scene, unloading and objects kept across loads.
#include <gtest/gtest.h>

#include "engine/routine/task.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"

namespace {

using eng::testing::TestWorld;

// Each registered scene builds a single root named after it, such as "UI.root", so looking up that
// name tells whether the scene's content exists. The callbacks keep the name pointer beyond the
// loop, which works because string literals live as long as the program.
class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = tw.world().scenes();
        for (const char* name : {"_Load", "UI", "Main"})
            s.registerScene(name, [name](eng::World& w, eng::Scene&) { w.create(std::string(name) + ".root"); });
    }
    TestWorld tw;
    eng::SceneManager& scenes() { return tw.world().scenes(); }
    bool has(const char* name) { return tw.world().findByName(name) != nullptr; }
};

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationAllowed) {
    auto op = scenes().loadAsync("UI", eng::LoadMode::Additive);
    // Cleared before the first frame runs, so the load cannot activate early. Ten frames bring
    // progress to 0.9 and no further, and the scene's objects are not built until the flag is set
    // again.
    op->allowSceneActivation = false;
    tw.frames(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_FALSE(has("UI.root"));
    op->allowSceneActivation = true;
    tw.frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_TRUE(has("UI.root"));
}

TEST_F(Scenes, HeadlessLoadTakesAFixedNumberOfFrames) {
    auto op = scenes().loadAsync("Main");
    int frames = 0;
    // The limit of 100 turns a load that never finishes into a failed count instead of a hanging
    // test.
    while (!op->isDone && frames < 100) {
        tw.frame();
        ++frames;
    }
    EXPECT_EQ(frames, scenes().framesPerLoad + 1);
}

TEST_F(Scenes, SingleLoadReplacesAdditiveKeepsAndPersistentObjectsSurvive) {
    scenes().load("_Load");
    eng::SceneObject& keeper = tw.world().create("keeper");
    tw.world().dontDestroyOnLoad(keeper);
    scenes().load("UI", eng::LoadMode::Additive);
    EXPECT_EQ(scenes().activeScene()->name(), "_Load") << "an additive load does not change the active scene";
    scenes().load("Main", eng::LoadMode::Additive);
    ASSERT_TRUE(scenes().setActiveScene("Main"));
    // Created after Main became active, so it belongs to Main and survives the unloading of
    // "_Load" below.
    eng::SceneObject& made = tw.world().create("madeAtRunTime");
    EXPECT_EQ(made.scene()->name(), "Main") << "new roots land in the active scene";

    auto unload = scenes().unloadAsync("_Load");
    tw.frame();
    EXPECT_TRUE(unload->isDone);
    EXPECT_FALSE(has("_Load.root"));
    EXPECT_TRUE(has("UI.root"));
    EXPECT_TRUE(has("madeAtRunTime"));

    // "_Load.root" was seen to be gone above, so finding it afterwards proves that this load built
    // it anew. The keeper survives because it was marked with dontDestroyOnLoad.
    scenes().load("_Load");  // single: everything else goes
    tw.frame();
    EXPECT_FALSE(has("UI.root"));
    EXPECT_FALSE(has("Main.root"));
    EXPECT_TRUE(has("_Load.root"));
    EXPECT_TRUE(has("keeper"));
}

// Drives a load in two waits. Waiting for isDone first would never end, because progress holds at
// 0.9 until activation is allowed. The load is additive, so the loader's own object stays and its
// routine is not stopped halfway.
struct Loader : eng::ComponentT<Loader> {
    bool done = false;
    eng::Task run() {
        auto op = world().scenes().loadAsync("UI", eng::LoadMode::Additive);
        op->allowSceneActivation = false;
        auto loading = [op] { return op->progress < 0.9f; };
        co_await eng::whilst(loading);
        op->allowSceneActivation = true;
        auto loaded = [op] { return op->isDone; };
        co_await eng::until(loaded);
        done = true;
    }
};

TEST_F(Scenes, RoutineCanDriveALoad) {
    auto& l = tw.world().create("loader").addComponent<Loader>();
    l.startRoutine(l.run());
    tw.frames(10);
    EXPECT_TRUE(l.done);
    EXPECT_TRUE(has("UI.root"));
}

TEST_F(Scenes, UnknownSceneIsReportedNotThrown) {
    // The operation comes back already done without a frame being run, so a caller that waits on
    // isDone does not hang on a misspelled name.
    auto op = scenes().loadAsync("Nope");
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(scenes().find("Nope"), nullptr);
}

}  // namespace
