/*
 * Builds the object trees of the initial scene and the main scene in code and registers them by
 * name, so that the scene manager can run them on demand. The main scene is put together in order:
 * camera, map, entity parents, shot pools, borders, touch input, enemy spawner, interface, and
 * last the manager that needs the interface. Several roots are switched off while their components
 * receive pointers to children and siblings, then switched on once everything is linked. Keep that
 * order when adding fields.
 */
#include "stageworld/content/stage_scenes.h"

#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/common/layers.h"
#include "stageworld/map/map_manager.h"
#include "stageworld/map/player_camera.h"
#include "stageworld/map/player_health_feedback.h"
#include "stageworld/player/input_manager.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/shell/loading_screen.h"
#include "stageworld/shell/main_scene_manager.h"
#include "stageworld/shell/scene_manager_base.h"
#include "stageworld/shots/shot_pools.h"
#include "stageworld/spawn/enemy_manager.h"
#include "stageworld/ui/framework/ui_manager.h"
#include "stageworld/ui/stage_ui.h"

namespace sw {

namespace {

using eng::SceneObject;
using eng::Vec2;

// Adds the rectangle and stretches it over its parent.
eng::ui::RectTransform& stretched(SceneObject& o) {
    eng::ui::RectTransform& rt = o.addComponent<eng::ui::RectTransform>();
    rt.stretch();
    return rt;
}

void buildLoadingScreen(eng::World& w) {
    SceneObject& root = w.create("LoadingScreen");
    // Stays off until the images and the text are linked below, so activation never meets a
    // LoadingScreen with empty pointers.
    root.setActive(false);
    eng::ui::Canvas& canvas = root.addComponent<eng::ui::Canvas>();
    canvas.sortingLayer = "Overlay";
    // Far above the touch canvas at -100.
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
    // Comes last, when the loading screen, the application manager and the event system are
    // already in the world.
    w.create("InitSceneManager").addComponent<InitSceneManager>();
}

void buildEntitiesParents(eng::World& w) {
    SceneObject& root = w.create("EntitiesParents");
    root.setActive(false);
    EntitiesParents& parents = root.addComponent<EntitiesParents>();
    SceneObject& lanes = w.create("Spawns", &root.transform());
    // Pushed in index order, so an index into spawns is the lane number.
    for (int i = 0; i < kSpawnLanes; ++i) {
        SceneObject& lane = w.create("Spawn" + std::to_string(i), &lanes.transform());
        // Lanes are 1.2 apart: lane 0 is at x -2.4, lane 2 at 0 and lane 4 at 2.4. The height of
        // 6.2 lies above the camera's top edge at 5 and just under the top border, whose lower
        // side is at 6.3.
        lane.transform().setLocalPosition({-2.4f + 1.2f * float(i), 6.2f, 0});
        parents.spawns.push_back(&lane);
    }
    SceneObject& right = w.create("RightBonusSpawn", &root.transform());
    right.transform().setLocalPosition({4.2f, 3.5f, 0});
    parents.rightBonusSpawn = &right;
    SceneObject& left = w.create("LeftBonusSpawn", &root.transform());
    // Mirrors the right bonus spawn; both sit outside the outer lanes.
    left.transform().setLocalPosition({-4.2f, 3.5f, 0});
    parents.leftBonusSpawn = &left;
    // These four are plain containers that keep spawned objects grouped under one root.
    parents.bulletsParent = &w.create("Bullets", &root.transform());
    parents.enemiesParent = &w.create("Enemies", &root.transform());
    parents.fxParent = &w.create("FX", &root.transform());
    parents.moneyParent = &w.create("Money", &root.transform());
    root.setActive(true);
}

// Shot destroyers around the field, beyond what the camera can show.
void buildBorders(eng::World& w) {
    SceneObject& root = w.create("Borders");
    struct Edge { const char* name; Vec2 at, size; };
    // Each bar is 1 thick and 14 long. The top one covers y 6.3 to 7.3 and x -7 to 7, while the
    // side bars begin 5.7 from the centre, so the bars overlap at the corners and leave no gap.
    // Moving one inward would bring it close to the spawn points.
    for (Edge e : {Edge{"Top", {0, 6.8f}, {14, 1}}, Edge{"Bottom", {0, -6.8f}, {14, 1}}, Edge{"Left", {-6.2f, 0}, {1, 14}},
                   Edge{"Right", {6.2f, 0}, {1, 14}}}) {
        SceneObject& o = w.create(e.name, &root.transform());
        o.setTag(eng::Tag(tags::kBulletDestroyer));
        o.setLayer(layers::kBorder);
        o.transform().setLocalPosition({e.at.x, e.at.y, 0});
        o.addComponent<eng::BoxCollider2D>().size = e.size;
    }
}

// Follow and shake sit on different objects, the rig and its camera child, so each has a transform
// of its own and neither has to overwrite the other's offset. The rig is returned because the
// enemy spawner needs it.
SceneObject& buildCamera(eng::World& w) {
    SceneObject& rig = w.create("CameraRig");
    rig.setActive(false);
    PlayerCamera& follow = rig.addComponent<PlayerCamera>();
    SceneObject& cam = w.create("Main Camera", &rig.transform());
    cam.setTag("MainCamera");
    // Set back from the sprites, which lie at z 0.
    cam.transform().setLocalPosition({0, 0, -10});
    eng::Camera& camera = cam.addComponent<eng::Camera>();
    // Half the visible height, so the view is 10 units tall.
    camera.setOrthographicSize(5);
    camera.setBackgroundColor({0.05f, 0.08f, 0.12f, 1});
    CameraShake& shake = cam.addComponent<CameraShake>();
    follow.m_camera = &camera;
    cam.addComponent<CameraPlayerHealthFeedback>().m_cameraShaker = &shake;
    rig.setActive(true);
    return rig;
}

void buildMap(eng::World& w) {
    SceneObject& root = w.create("MapManager");
    root.setActive(false);
    MapManager& map = root.addComponent<MapManager>();
    map.m_backgroundParent = &w.create("Backgrounds", &root.transform());
    SceneObject& glow = w.create("Glow", &root.transform());
    eng::SpriteRenderer& g = glow.addComponent<eng::SpriteRenderer>();
    g.setSprite(eng::SpriteLibrary::shared().find("sw_glow"));
    g.setSortingLayer("Effects");
    g.setAdditive(true);
    glow.transform().setLocalScale({4, 4, 1});
    // Glow and rays start hidden; MapManager keeps the pointers needed to show them.
    glow.setActive(false);
    map.m_glow = &g;
    SceneObject& rays = w.create("GodRay", &root.transform());
    eng::SpriteRenderer& r = rays.addComponent<eng::SpriteRenderer>();
    r.setSprite(eng::SpriteLibrary::shared().find("sw_god_ray"));
    r.setSortingLayer("Effects");
    r.setAdditive(true);
    rays.transform().setLocalPosition({-1.5f, 2, 0});
    rays.transform().setLocalScale({4, 4, 1});
    rays.setActive(false);
    map.m_godRay = &rays;
    // One loop builds both kinds of weather, which differ only in their numbers; the last
    // statement stores each system in its own field of the map.
    for (bool rain : {true, false}) {
        SceneObject& o = w.create(rain ? "Rain" : "Snow", &root.transform());
        o.transform().setLocalPosition({0, 6, 0});
        // The half turn points the emission downwards from above the view.
        o.transform().setLocalZAngle(180);
        eng::ParticleSystem& ps = o.addComponent<eng::ParticleSystem>();
        // Neither system starts by itself; playing one is left to whoever holds the map's
        // pointers.
        ps.main.playOnAwake = false;
        ps.main.startLifetime = 3;
        ps.main.startSpeed = rain ? eng::MinMax{7, 9} : eng::MinMax{0.8f, 1.6f};
        ps.main.startSize = rain ? eng::MinMax{0.03f, 0.05f} : eng::MinMax{0.05f, 0.12f};
        ps.main.startColor = rain ? eng::Color{0.7f, 0.8f, 1, 0.5f} : eng::Color{1, 1, 1, 0.8f};
        // Enough for both: rain keeps about 80 * 3 = 240 particles alive and snow 30 * 3 = 90.
        // Raising the rain's lifetime to 4 would need 320 and run into this cap.
        ps.main.maxParticles = 300;
        ps.emission.rateOverTime = rain ? 80 : 30;
        ps.shape.kind = eng::EmitShape::Circle;
        ps.shape.radius = 6;
        ps.shape.arc = rain ? 10 : 40;
        ps.look.sortingLayer = 3;
        (rain ? map.m_rain : map.m_snow) = &ps;
    }
    root.setActive(true);
}

void buildTouchInput(eng::World& w) {
    SceneObject& canvasObject = w.create("TouchCanvas");
    eng::ui::Canvas& canvas = canvasObject.addComponent<eng::ui::Canvas>();
    canvas.sortOrder = -100;  // under every panel
    stretched(canvasObject);
    SceneObject& area = w.create("SlideArea", &canvasObject.transform());
    stretched(area);
    // Fully transparent, so the area covers the whole screen without hiding the field.
    area.addComponent<eng::ui::Image>().setColor(eng::Color::clear());
    SlideArea& slide = area.addComponent<SlideArea>();
    SceneObject& input = w.create("InputManager");
    // Off until the slide area is linked.
    input.setActive(false);
    input.addComponent<InputManager>().m_slideArea = &slide;
    input.setActive(true);
}

void buildMainScene(eng::World& w, StageContent& content) {
    SceneObject& rig = buildCamera(w);
    buildMap(w);
    buildEntitiesParents(w);
    // Found by name because the builder above returns nothing. The string must match the one used
    // there, or the shot pools are silently left out.
    if (SceneObject* parents = w.findByName("EntitiesParents"))
        w.create("ShotPools", &parents->transform()).addComponent<ShotPools>();
    buildBorders(w);
    buildTouchInput(w);
    SceneObject& spawner = w.create("EnemyManager");
    spawner.setActive(false);
    spawner.addComponent<EnemyManager>().m_cameraRig = &rig;
    spawner.setActive(true);
    // Must exist before the manager below, which takes its address.
    UIManager& ui = buildStageUi(w, content);
    SceneObject& manager = w.create("MainSceneManager");
    manager.setActive(false);
    manager.addComponent<MainSceneManager>().m_UIManager = &ui;
    manager.setActive(true);
}

}  // namespace

// Nothing is built here; the builders run later, when a scene is loaded. They capture a plain
// pointer, so the content must outlive every load of these scenes.
void registerStageScenes(eng::World& world, StageContent& content) {
    StageContent* c = &content;
    world.scenes().registerScene(std::string(kInitSceneName), [c](eng::World& w, eng::Scene&) { buildInitScene(w, *c); });
    world.scenes().registerScene(std::string(kMainSceneName), [c](eng::World& w, eng::Scene&) { buildMainScene(w, *c); });
}

}  // namespace sw
