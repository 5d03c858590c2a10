// Lifecycle order: created inside instantiate, enabled on each activation,
// started once before the first update or physics step, disabled, destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"

namespace {

using eng::testing::TestWorld;

// Shared by every Probe, so copies and objects built inside scene callbacks or hooks need no
// wiring. SetUp empties it, otherwise entries from an earlier test would break the exact
// comparisons.
std::vector<std::string> g_log;

// Frames shorter than the 0.02 s physics step, for checks that want none.
constexpr float kShort = 0.004f;

// Logs each hook as tag plus hook name. The tag is carried over by instantiate, so a copy of
// template "a" logs as "a". A seenConfiguredAtStart of -1 means onStart has not run yet.
struct Probe : eng::ComponentT<Probe> {
    Probe() = default;
    explicit Probe(std::string t) : tag(std::move(t)) {}
    std::string tag = "p";
    int configured = 0;
    int seenConfiguredAtStart = -1;
    void onCreate() override { g_log.push_back(tag + ".create"); }
    void onEnable() override { g_log.push_back(tag + ".enable"); }
    void onStart() override {
        seenConfiguredAtStart = configured;
        g_log.push_back(tag + ".start");
    }
    void onPhysicsStep() override { g_log.push_back(tag + ".step"); }
    void onUpdate() override { g_log.push_back(tag + ".update"); }
    void onLateUpdate() override { g_log.push_back(tag + ".late"); }
    void onDisable() override { g_log.push_back(tag + ".disable"); }
    void onDestroy() override { g_log.push_back(tag + ".destroy"); }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    TestWorld tw;
    eng::World& world() { return tw.world(); }
};

TEST_F(Lifecycle, InstantiateRunsCreateAndEnableAtOnceAndStartBeforeFirstStep) {
    // Being parented under the template root is what keeps the hooks from running here; the copy
    // made from it below gets them at once.
    eng::SceneObject& tmpl = world().create("tmpl", &world().templateRoot().transform());
    tmpl.addComponent<Probe>("a");
    EXPECT_TRUE(g_log.empty()) << "templates run no hooks";

    eng::SceneObject& copy = world().instantiate(tmpl);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.create", "a.enable"}));
    copy.getComponent<Probe>()->configured = 7;  // the creator configures before start

    g_log.clear();
    tw.frame(0.02f);  // exactly one physics step
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.start", "a.step", "a.update", "a.late"}));
    EXPECT_EQ(copy.getComponent<Probe>()->seenConfiguredAtStart, 7);
}

TEST_F(Lifecycle, EnableRunsOnEveryActivationStartOnlyOnce) {
    eng::SceneObject& o = world().create("o");
    o.addComponent<Probe>();
    tw.frame(kShort);
    g_log.clear();
    // No frame runs between the two calls, yet both hooks are expected, so a quick off and on is
    // not collapsed into nothing. The start hook already ran in the first frame and must not show
    // up again.
    o.setActive(false);
    o.setActive(true);
    tw.frame(kShort);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.disable", "p.enable", "p.update", "p.late"}));
}

TEST_F(Lifecycle, InactiveObjectDefersCreateUntilFirstActivation) {
    eng::SceneObject& parent = world().create("parent");
    // The parent is switched off before the child exists, so the child is inactive only through
    // its parent. Create and enable then run inside setActive itself, as no frame follows before
    // the check.
    parent.setActive(false);
    eng::SceneObject& child = world().create("child", &parent.transform());
    child.addComponent<Probe>();
    tw.frame();
    EXPECT_TRUE(g_log.empty());
    parent.setActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.create", "p.enable"}));
}

TEST_F(Lifecycle, SceneLoadRunsEveryCreateBeforeAnyStart) {
    // Both starts are logged after the callback has built both objects, so a start hook may rely
    // on everything the scene creates. They also run within load, without a frame being driven.
    world().scenes().registerScene("Main", [](eng::World& w, eng::Scene&) {
        w.create("a").addComponent<Probe>("a");
        w.create("b").addComponent<Probe>("b");
    });
    world().scenes().load("Main");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoHooksAndStartsWhenEnabled) {
    eng::SceneObject& o = world().create("o");
    Probe& p = o.addComponent<Probe>();
    // Create and enable have already run in addComponent and are cleared from the log; start is
    // still pending. The four short frames add up to 0.016 s, less than one 0.02 s physics step,
    // so no step entry appears.
    p.setEnabled(false);
    g_log.clear();
    tw.frames(3, kShort);
    EXPECT_TRUE(g_log.empty());
    p.setEnabled(true);
    tw.frame(kShort);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.enable", "p.start", "p.update", "p.late"}));
}

TEST_F(Lifecycle, HooksRunInCreationOrder) {
    // The names are out of alphabetical order, so sorting by name would be noticed. The first
    // frame uses up the start hooks, and the second shows that every update runs before the first
    // late update.
    for (const char* name : {"c", "a", "b"}) world().create(name).addComponent<Probe>(name);
    tw.frame(kShort);
    g_log.clear();
    tw.frame(kShort);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.update", "a.update", "b.update", "c.late", "a.late", "b.late"}));
}

// Creates a probe from inside an update. The flag limits it to one, since a second object in the
// next frame would add its own create and enable entries to the log.
struct Spawner : eng::ComponentT<Spawner> {
    void onUpdate() override {
        if (!spawned) world().create("spawned").addComponent<Probe>("s");
        spawned = true;
    }
    bool spawned = false;
};

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    world().create("spawner").addComponent<Spawner>();
    tw.frame(kShort);
    EXPECT_EQ(g_log, (std::vector<std::string>{"s.create", "s.enable"}))
        << "no late update before the component has started";
    g_log.clear();
    tw.frame(kShort);
    EXPECT_EQ(g_log, (std::vector<std::string>{"s.start", "s.update", "s.late"}));
}

}  // namespace
