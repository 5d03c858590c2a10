/*
 * Assembles the map's scene objects from the authored setup. Tile templates are registered first;
 * then the scrolling map gets its tile parent, two overlays and two weather emitters, and the
 * entity manager gets its spawn parents. Local helpers build an overlay and an emitter, the latter
 * calling itself for nested emitters. The returned pointers refer to components on objects created
 * in the world, so they are not for the caller to delete.
 */
#include "map/map_scene.h"

#include "engine/assets/asset_db.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "map/fade_script.h"
#include "map/map_entity_manager.h"
#include "map/map_manager.h"
#include "map/map_scene_setup.h"
#include "map/tile_template.h"

namespace rs {
namespace {

constexpr const char* kSetupAsset = "mapScene";
constexpr const char* kMapLayer = "Background";  // behind everything that plays

FadeScript& makeOverlay(eng::World& world, eng::Transform& parent, const char* name, const OverlaySetup& o,
                        bool topLeft) {
    eng::SceneObject& object = world.create(name, &parent);
    eng::SpriteRenderer& r = object.addComponent<eng::SpriteRenderer>();
    // An empty name skips the library lookup, so an overlay may be authored as colour and order
    // alone.
    if (!o.sprite.empty()) r.setSprite(eng::SpriteLibrary::shared().find(o.sprite));
    r.setColor(o.color);
    r.setSortingLayerIndex(eng::SortingLayers::indexOf(kMapLayer));
    r.setSortingOrder(o.order);
    FadeScript& fade = object.addComponent<FadeScript>();
    fade.isTopLeft = topLeft;
    fade.stretchToBounds = true;
    fade.sr = &r;
    // Shown by the first biome that wants it.
    object.setActive(false);
    return fade;
}

eng::ParticleSystem& makeWeather(eng::World& world, eng::Transform& parent, const char* name, const WeatherSetup& w) {
    eng::SceneObject& object = world.create(name, &parent);
    object.transform().setLocalPosition({w.at.x, w.at.y, 0});
    object.transform().setLocalZAngle(w.angle);
    eng::ParticleSystem& ps = object.addComponent<eng::ParticleSystem>();
    // Emission waits for an explicit start; otherwise rain and snow would both begin with the
    // scene, whatever the biome.
    ps.main.playOnAwake = false;
    ps.main.looping = true;
    ps.main.startLifetime = w.lifetime;
    ps.main.startSpeed = {w.speed.x, w.speed.y};
    ps.main.startSize = {w.size.x, w.size.y};
    ps.main.startColor = w.color;
    ps.main.gravityModifier = w.gravity;
    ps.main.maxParticles = w.maxParticles;
    ps.emission.rateOverTime = w.rate;
    ps.shape.kind = eng::EmitShape::Circle;
    ps.shape.radius = w.radius;
    ps.shape.arc = w.arc;
    // Both ends are white, so only the alpha changes over a particle's life, from opaque to
    // invisible; the authored tint is carried by startColor.
    ps.overLife.colorStart = eng::Color::white();
    ps.overLife.colorEnd = eng::Color::white().withAlpha(0);
    if (!w.sprite.empty()) ps.look.sprite = eng::SpriteLibrary::shared().find(w.sprite);
    ps.look.sortingLayer = eng::SortingLayers::indexOf(kMapLayer);
    ps.look.sortingOrder = w.order;
    int i = 0;
    for (const WeatherSetup& child : w.children) {
        // Names nest with the emitters: the first child of "Rain" is "Rain_0", and the second
        // child of that one is "Rain_0_1".
        std::string childName = std::string(name) + "_" + std::to_string(i++);
        // Children emit from the parent's spot in the parent's direction.
        eng::Transform& t = makeWeather(world, object.transform(), childName.c_str(), child).transform();
        // Overwrites what makeWeather has just set from the child's own setup, so `at` and `angle`
        // authored on a child have no effect. They count for the outermost emitter only.
        t.setLocalPosition({0, 0, 0});
        t.setLocalZAngle(0);
    }
    return ps;
}

}  // namespace

MapScene buildMapScene(eng::World& world, const eng::AssetDb& db, eng::Transform* parent, Config* config,
                       IntVariable* currentLevel) {
    registerTileTemplates(world.templates(), db);
    // Static because `setup` below binds to it by reference: both sides of the choice are existing
    // objects, so nothing is copied and the reference stays valid.
    static const MapSceneSetup kDefaults;
    const MapSceneSetup* found = db.get<MapSceneSetup>(kSetupAsset);
    // Not fatal: the scene is still built from the member defaults, for example a scroll speed of
    // 3 and a spawnY of 10, with empty sprite and template names.
    if (!found) eng::Log::error("Map scene: no setup asset 'mapScene'; using defaults");
    const MapSceneSetup& setup = found ? *found : kDefaults;

    MapScene s;
    eng::SceneObject& mapObject = world.create("MapManager", parent);
    CMapManager& map = mapObject.addComponent<CMapManager>();
    map.backgroundFillPadding = setup.backgroundFillPadding;
    map.maxScrollingSpeed = setup.maxScrollingSpeed;
    map.config = config;
    map.currentLevel = currentLevel;
    map.backgroundParent = &world.create("Backgrounds", &mapObject.transform());
    // The last argument becomes the overlay's isTopLeft flag, which is set for the glow and not
    // for the fade.
    map.fade = &makeOverlay(world, mapObject.transform(), "Fade", setup.fade, false);
    map.glow = &makeOverlay(world, mapObject.transform(), "Glow", setup.glow, true);
    map.rain = &makeWeather(world, mapObject.transform(), "Rain", setup.rain);
    map.snow = &makeWeather(world, mapObject.transform(), "Snow", setup.snow);
    s.map = &map;

    eng::SceneObject& entitiesObject = world.create("MapEntityManager", parent);
    MapEntityManager& entities = entitiesObject.addComponent<MapEntityManager>();
    entities.config = config;
    entities.currentLevel = currentLevel;
    entities.spawnY = setup.spawnY;
    entities.barrelPrefab = setup.barrelPrefab;
    entities.chestPrefab = setup.chestPrefab;
    entities.barrelSpawnParent = &world.create("Barrels", &entitiesObject.transform());
    entities.chestSpawnParent = &world.create("Chests", &entitiesObject.transform());
    s.entities = &entities;
    return s;
}

}  // namespace rs
