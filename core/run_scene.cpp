/*
 * Builds the object tree of a run under one inactive root and connects its managers by pointer.
 * The event registry and the hero come first because later parts take the events, camera, player
 * and input from them. The map, enemies, power-ups and upgrades follow, then the game manager,
 * which gathers them all, and finally App. Activating the root starts the lifecycle, so wiring has
 * to be complete by then.
 */
#include "core/run_scene.h"

#include "core/run_scene_setup.h"
#include "progression/app_data.h"
#include "progression/dailies/gifts_setup.h"
#include "util/feedback_switches.h"
#include "util/sound_manager.h"
#include "engine/assets/asset_db.h"
#include "engine/audio/clip_library.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/services/log.h"
#include "enemies/bosses/boss_template.h"
#include "enemies/enemy_scene.h"
#include "map/map_scene.h"
#include "map/parents.h"
#include "player/hero_scene.h"
#include "player/powerups/powerup_scene.h"

namespace rs {
namespace {

constexpr const char* kAppDataAsset = "appData";
constexpr const char* kRunSceneAsset = "runScene";
constexpr int kVignetteSortOrder = 6;  // over the power-up timers

// Each component gets its own named child of the root, so it is activated together with the rest
// of the run.
template <class C>
C& addOn(eng::World& world, eng::SceneObject& root, const char* name) {
    return world.create(name, &root.transform()).addComponent<C>();
}

// No library or an empty name means silence by choice and gives null without a message. Only a
// name that the library lacks is logged.
eng::ClipPtr clip(const RunSceneOptions& o, const std::string& name) {
    if (!o.clips || name.empty()) return nullptr;
    eng::ClipPtr c = o.clips->get(name);
    if (!c) eng::Log::error("Run scene: no music clip '" + name + "'");
    return c;
}

}  // namespace

RunScene buildRunScene(eng::World& world, const eng::AssetDb& db, const RunSceneOptions& options) {
    RunScene s;
    AppData* appData = db.get<AppData>(kAppDataAsset);
    if (!appData || !appData->config || !appData->data) {
        eng::Log::error("Run scene: no game-wide data asset 'appData' with config and player data");
        // Nothing has been created yet, so the caller gets a RunScene with all pointers null and
        // has to test them before use.
        return s;
    }
    Config* config = appData->config;
    GameData* data = appData->data;
    // This asset is optional: without it the time manager keeps its own slow scale and no music
    // clips are assigned.
    const RunSceneSetup* setup = db.get<RunSceneSetup>(kRunSceneAsset);

    // Built inactive, so every field is wired before the first hook runs.
    eng::SceneObject& root = world.create("Run");
    root.setActive(false);
    s.root = &root;

    s.events = &addOn<Events>(world, root, "Events");
    // Bound before the power-up scene receives the registry and before the upgrade manager takes
    // one event out of it below.
    s.events->Bind(db);
    Parents::Create(world, &root.transform());

    // The camera made here is shared by the map and App, and the player and input go to the game
    // manager, so the hero has to exist before those are wired.
    HeroScene hero = buildHeroScene(world, &root.transform(), options.clips, options.dataDir);
    eng::Camera& camera = *hero.camera;
    PlayerScript& player = *hero.player;
    MapScene map = buildMapScene(world, db, &root.transform(), config, data->currentLevel);
    map.map->camera = &camera;
    EnemyScene enemies = buildEnemyScene(world, db, &root.transform(), appData, data->currentLevel);
    registerBossTemplates(world.templates(), db);
    PowerUpManager& powerUps = addOn<PowerUpManager>(world, root, "PowerUpManager");
    powerUps.config = config;
    // The map, the enemies, the power-ups and the game manager are all given this same
    // currentLevel, which keeps them on one level.
    powerUps.currentLevel = data->currentLevel;
    powerUps.assets = appData->assets;
    buildPowerupScene(world, db, &root.transform(), powerUps, s.events);
    UpgradeManager& upgrades = addOn<UpgradeManager>(world, root, "UpgradeManager");
    upgrades.coinValue = config->balance.coinValueUprade;
    upgrades.onUIUpgradeRequest = s.events->onUIUpgradeRequest;
    upgrades.coins = appData->coins;
    InputManagerNew& input = *hero.input;

    // GameManager before App: it must take the camera and reset before App resets through it.
    eng::SceneObject& gameObject = world.create("GameManager", &root.transform());
    GameManager& game = gameObject.addComponent<GameManager>();
    GameTimeManager& time = gameObject.addComponent<GameTimeManager>();
    eng::AudioSource& music = gameObject.addComponent<eng::AudioSource>();
    music.group = "Music";
    music.loop = true;
    // Set while the root is inactive, so the authored scale is in place before the time manager's
    // first hook.
    if (setup) time.slowTimeScale = setup->slowTimeScale;
    game.assets = appData->assets;
    game.data = data;
    game.config = config;
    game.player = &player;
    game.mapManager = map.map;
    game.mapEntityManager = map.entities;
    game.inputManager = &input;
    game.timeManager = &time;
    game.powerUpManager = &powerUps;
    game.enemyManager = enemies.director;
    // The link runs both ways: the game manager holds the enemy director, and the director needs
    // its way back.
    enemies.director->gm = &game;
    game.upgradeManager = &upgrades;
    game.avoidManager = enemies.avoidance;
    game.currentLevel = IntReference::Of(data->currentLevel);
    game.coinsRun = appData->coinsRun;
    game.coins = appData->coins;
    game.gems = appData->gems;
    game.energy = appData->energy;
    game.levelProgress = db.get<FloatVariable>("levelProgress");
    game.currentViking = data->playerData.currentViking;
    game.m_musicSource = &music;
    if (setup) {
        game.m_mainMenuClip = clip(options, setup->mainMenuClip);
        // Clips that fail to load are left out, so three names with one missing give a list of two
        // and no null entries.
        for (const std::string& name : setup->ingameClips)
            if (eng::ClipPtr c = clip(options, name)) game.m_ingameClips.push_back(c);
        game.m_bossBattleClip = clip(options, setup->bossBattleClip);
    }

    // Over the world and the run's displays, under the menus; touches go through it.
    eng::SceneObject& vignetteObject = world.create("PlayerDeathVignette", &root.transform());
    auto& vignetteCanvas = vignetteObject.addComponent<eng::ui::Canvas>();
    vignetteCanvas.sortOrder = kVignetteSortOrder;
    vignetteObject.addComponent<eng::ui::RectTransform>();
    eng::SceneObject& vignetteImage = world.create("Tint", &vignetteObject.transform());
    vignetteImage.addComponent<eng::ui::RectTransform>().stretch();
    eng::ui::Image& vignette = vignetteImage.addComponent<eng::ui::Image>();
    vignette.setSprite("ui_vignette");
    // Dark red with alpha 0, so the tint starts out invisible. App receives this image below.
    vignette.setColor({0.55f, 0, 0, 0});
    vignette.raycastTarget = false;

    addOn<FeedbackSwitches>(world, root, "FeedbackSwitches").data = data;
    addGiftsManager(world, root, db, appData);

    App& app = addOn<App>(world, root, "App");
    app.appData = appData;
    app.game = &game;
    app.playerDeathVignette = &vignette;
    app.camera = &camera;

    s.app = &app;
    s.game = &game;
    s.time = &time;
    // Hooks run inside this call. A field assigned after it would still be unset when they read
    // it.
    root.setActive(true);
    return s;
}

}  // namespace rs
