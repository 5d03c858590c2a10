// Templates: built by registered builders, tuned by JSON, deep-copied with
// references inside the tree pointing at the copy.
#include <gtest/gtest.h>

#include "engine/scene/clone_map.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/testing/test_world.h"

namespace {

using eng::testing::TestWorld;

// Test component whose current value tells whether onCreate has run: it stays 0 until the hook
// copies max into it.
struct Health : eng::ComponentT<Health> {
    float max = 1;
    float current = 0;
    eng::Ref<eng::SceneObject> muzzle;  // a child of the same template
    void onCreate() override { current = max; }
    // Swaps the reference for its counterpart in the copied tree. Without this each copy would
    // keep pointing at the muzzle of the template.
    void remapReferences(const eng::CloneMap& map) override { map.remap(muzzle); }
};

void buildEnemy(eng::SceneObject& root, const eng::Json& params) {
    auto& h = root.addComponent<Health>();
    // Set after addComponent, which works because creation hooks are held back in a template. On
    // an active object onCreate would already have copied the initial max of 1.
    h.max = eng::jsonGet<float>(params, "health", 3.0f);
    eng::SceneObject& muzzle = root.world().create("muzzle", &root.transform());
    muzzle.transform().setLocalPosition({0, -0.5f, 0});
    h.muzzle = &muzzle;
    root.setTag("Enemy");
}

TEST(Templates, BuiltOnceTunedByJsonAndCopiedDeeply) {
    TestWorld tw;
    eng::World& w = tw.world();
    w.templates().registerBuilder("enemy", buildEnemy);
    // "Troll" reuses the "enemy" builder with its own parameters, so health becomes 12 and the
    // builder's default of 3 is not used.
    w.templates().addDefinitions(eng::Json::parse(R"({"Troll": {"builder": "enemy", "health": 12}})"));

    eng::SceneObject* tmpl = w.templates().get("Troll");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(w.templates().get("Troll"), tmpl) << "built once";
    EXPECT_FALSE(tmpl->activeInHierarchy());
    EXPECT_EQ(tmpl->getComponent<Health>()->current, 0) << "templates run no hooks";
    EXPECT_EQ(w.findFirst<Health>(), nullptr) << "templates are not part of the scene";

    // Instantiating runs the hooks that the template held back, so current takes the tuned 12.
    eng::SceneObject& a = w.instantiate(*tmpl, {1, 2, 0}, eng::Quat::identity());
    eng::SceneObject& b = w.instantiate(*tmpl);
    Health* ha = a.getComponent<Health>();
    EXPECT_FLOAT_EQ(ha->current, 12);
    EXPECT_EQ(a.tag(), eng::Tag("Enemy"));
    ASSERT_TRUE(ha->muzzle);
    EXPECT_EQ(&ha->muzzle->transform().root(), &a.transform()) << "the reference points into the copy";
    EXPECT_NE(ha->muzzle.get(), b.getComponent<Health>()->muzzle.get());
    // The parent is at y = 2 and the muzzle sits at a local y of -0.5, which gives 1.5 in the
    // world.
    EXPECT_FLOAT_EQ(ha->muzzle->transform().position().y, 1.5f);
    std::vector<Health*> all;
    w.findAll(all);
    // Counts the two copies only; the template is not found by scene searches.
    EXPECT_EQ(all.size(), 2u);
}

TEST(Templates, UnknownTemplateIsLoggedAndNull) {
    TestWorld tw;
    eng::LogCapture logs;
    EXPECT_EQ(tw.world().templates().get("Ghost"), nullptr);
    EXPECT_TRUE(logs.contains(eng::LogLevel::Error, "Ghost"));
}

TEST(Templates, CloneOfLiveObjectKeepsInactiveState) {
    TestWorld tw;
    eng::World& w = tw.world();
    eng::SceneObject& live = w.create("live");
    // Deactivated before the component is added, so onCreate stays pending and max can still be
    // changed to 5.
    live.setActive(false);
    live.addComponent<Health>().max = 5;
    eng::SceneObject& copy = w.instantiate(live);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_FLOAT_EQ(copy.getComponent<Health>()->current, 0) << "created on first activation";
    // The first activation runs the pending hook on the copy, which picks up the max cloned from
    // the live object.
    copy.setActive(true);
    EXPECT_FLOAT_EQ(copy.getComponent<Health>()->current, 5);
}

}  // namespace
