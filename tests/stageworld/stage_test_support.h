#pragma once
// Fixtures for the stage world's tests: a TestWorld with the stage world's
// shell (application manager, entity parents, a player) built directly, its
// save in memory or in a folder of the test's own, and helpers to build
// entities with an animated body.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/common/layers.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/shell/stage_content.h"

namespace sw::testing {

// A folder for this test alone (ctest runs tests side by side, and two
// builds may run at once), emptied at the start.
std::filesystem::path testFolder();

// The shipped data/stageworld folder.
std::string stageDataDir();

std::shared_ptr<const eng::AnimatorController> controllerFromJson(const std::string& text);

// Content with default settings, its save in `storage` (memory when null).
std::unique_ptr<StageContent> makeContent(std::unique_ptr<SaveStorage> storage = nullptr, eng::Prefs* prefs = nullptr);

// The components of kind C whose objects are not on their way out.
template <class C>
std::vector<C*> liveComponents(eng::World& world) {
    std::vector<C*> all, live;
    world.findAll(all);
    for (C* c : all)
        if (!c->sceneObject().isPendingDestroy()) live.push_back(c);
    return live;
}

struct StageFixture : ::testing::Test {
    // The content outlives the world: the shell saves when the world goes.
    std::unique_ptr<StageContent> content;
    eng::testing::TestWorld tw;
    eng::SceneObject* app = nullptr;
    eng::SceneObject* parents = nullptr;
    Player* player = nullptr;

    StageFixture();
    ~StageFixture() override;

    eng::World& world() { return tw.world(); }
    ApplicationManager& manager() { return *ApplicationManager::instance(); }
    GameDatas& datas() { return *content->datas; }
    // Builds the shell; call after adjusting `content`.
    void buildShell();
    Player& spawnPlayer(eng::Vec3 at = {0, -3, 0});
    // A template made by `build` and registered under `name`.
    void addTemplate(const std::string& name, std::function<void(eng::SceneObject&)> build);
    int childCount(eng::Transform* parent) const;
};

}  // namespace sw::testing
