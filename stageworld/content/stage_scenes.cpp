#include "stageworld/content/stage_scenes.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/shell/loading_screen.h"
#include "stageworld/shell/main_scene_manager.h"
#include "stageworld/shell/scene_manager_base.h"

namespace sw {

namespace {

using eng::SceneObject;
using eng::Vec2;

eng::ui::RectTransform& stretched(SceneObject& o) {
    eng::ui::RectTransform& rt = o.addComponent<eng::ui::RectTransform>();
    rt.stretch();
    return rt;
}

void buildLoadingScreen(eng::World& w) {
    SceneObject& root = w.create("LoadingScreen");
    root.setActive(false);
    eng::ui::Canvas& canvas = root.addComponent<eng::ui::Canvas>();
    canvas.sortingLayer = "Overlay";
    canvas.sortOrder = 100;
    stretched(root);
    SceneObject& back = w.create("Back", &root.transform());
    stretched(back);
    eng::ui::Image& backImage = back.addComponent<eng::ui::Image>();
    SceneObject& front = w.create("Front", &root.transform());
    stretched(front);
    eng::ui::Image& frontImage = front.addComponent<eng::ui::Image>();
    SceneObject& label = w.create("LoadingText", &root.transform());
    label.addComponent<eng::ui::RectTransform>().place({0.5f, 0.08f}, {900, 120});
    eng::ui::Text& text = label.addComponent<eng::ui::Text>();
    text.setText("Loading...");
    text.setFontSize(64);
    LoadingScreen& s = root.addComponent<LoadingScreen>();
    s.m_screens = {"sw_loading_0", "sw_loading_1", "sw_loading_2", "sw_loading_3"};
    s.m_viewPortFront = &frontImage;
    s.m_viewPortBack = &backImage;
    s.m_loadingText = &text;
    root.setActive(true);
}

void buildInitScene(eng::World& w, StageContent& content) {
    buildLoadingScreen(w);
    SceneObject& app = w.create("ApplicationManager");
    app.addComponent<ApplicationManager>(&content);
    // One event system for the world's whole life, beside the shell.
    app.addComponent<eng::ui::EventSystem>();
    w.create("InitSceneManager").addComponent<InitSceneManager>();
}

void buildEntitiesParents(eng::World& w) {
    SceneObject& root = w.create("EntitiesParents");
    root.setActive(false);
    EntitiesParents& parents = root.addComponent<EntitiesParents>();
    SceneObject& lanes = w.create("Spawns", &root.transform());
    for (int i = 0; i < kSpawnLanes; ++i) {
        SceneObject& lane = w.create("Spawn" + std::to_string(i), &lanes.transform());
        lane.transform().setLocalPosition({-2.4f + 1.2f * float(i), 6.2f, 0});
        parents.spawns.push_back(&lane);
    }
    SceneObject& right = w.create("RightBonusSpawn", &root.transform());
    right.transform().setLocalPosition({4.2f, 3.5f, 0});
    parents.rightBonusSpawn = &right;
    SceneObject& left = w.create("LeftBonusSpawn", &root.transform());
    left.transform().setLocalPosition({-4.2f, 3.5f, 0});
    parents.leftBonusSpawn = &left;
    parents.bulletsParent = &w.create("Bullets", &root.transform());
    parents.enemiesParent = &w.create("Enemies", &root.transform());
    parents.fxParent = &w.create("FX", &root.transform());
    parents.moneyParent = &w.create("Money", &root.transform());
    root.setActive(true);
}

void buildMainScene(eng::World& w, StageContent&) {
    SceneObject& cam = w.create("Main Camera");
    cam.setTag("MainCamera");
    eng::Camera& camera = cam.addComponent<eng::Camera>();
    camera.setOrthographicSize(5);
    camera.setBackgroundColor({0.05f, 0.08f, 0.12f, 1});
    buildEntitiesParents(w);
    w.create("MainSceneManager").addComponent<MainSceneManager>();
}

}  // namespace

void registerStageScenes(eng::World& world, StageContent& content) {
    StageContent* c = &content;
    world.scenes().registerScene(std::string(kInitSceneName), [c](eng::World& w, eng::Scene&) { buildInitScene(w, *c); });
    world.scenes().registerScene(std::string(kMainSceneName), [c](eng::World& w, eng::Scene&) { buildMainScene(w, *c); });
}

}  // namespace sw
