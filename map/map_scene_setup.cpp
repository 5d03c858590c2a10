/*
 * Fills the map's authored setup from JSON. Overlays and weather are parsed by two helpers that
 * build a fresh struct each time, so a key left out takes the default in that struct's
 * declaration. Weather is recursive, since an emitter may hold child emitters of the same form.
 */
#include "map/map_scene_setup.h"

#include "core/asset_refs.h"
#include "engine/render/particle_system.h"
#include "engine/services/data_check.h"
#include "map/biome.h"

namespace rs {
namespace {

OverlaySetup readOverlay(const eng::Json& f) {
    OverlaySetup o;
    o.sprite = eng::jsonGet(f, "sprite", "");
    if (f.contains("color")) o.color = readColor(f["color"], eng::Color::white());
    o.order = eng::jsonGet(f, "order", 0);
    return o;
}

WeatherSetup readWeather(const eng::Json& f) {
    WeatherSetup w;
    w.sprite = eng::jsonGet(f, "sprite", "");
    w.at = readVec2(f, "at", w.at);
    w.radius = eng::jsonGet(f, "radius", w.radius);
    w.angle = eng::jsonGet(f, "angle", w.angle);
    w.arc = eng::jsonGet(f, "arc", w.arc);
    // A particle count of 2^31 would reserve tens of gigabytes.
    const eng::DataReader in(f);
    w.rate = in.get<float>("rate", w.rate, 0.0f, 10000.0f);
    w.lifetime = in.get<float>("lifetime", w.lifetime, 0.0f, 600.0f);
    w.speed = readVec2(f, "speed", w.speed);
    w.size = readVec2(f, "size", w.size);
    if (f.contains("color")) w.color = readColor(f["color"], w.color);
    w.gravity = eng::jsonGet(f, "gravity", w.gravity);
    w.maxParticles = in.get<int>("maxParticles", w.maxParticles, 0, eng::ParticleSystem::kMaxParticles);
    w.order = eng::jsonGet(f, "order", w.order);
    // Children inherit nothing from their parent: under an emitter with rate 50, a child that
    // gives no rate gets the default 20. A value that is not an array is ignored.
    if (auto it = f.find("children"); it != f.end() && it->is_array())
        for (const eng::Json& c : *it) w.children.push_back(readWeather(c));
    return w;
}

}  // namespace

void MapSceneSetup::read(const eng::Json& f, eng::AssetDb&) {
    backgroundFillPadding = eng::jsonGet(f, "backgroundFillPadding", backgroundFillPadding);
    maxScrollingSpeed = eng::jsonGet(f, "maxScrollingSpeed", maxScrollingSpeed);
    // A missing section is read as an empty object, giving an overlay with no sprite, white colour
    // and order 0. Unlike the numbers above, which keep their present value when absent, each
    // section is replaced whole.
    fade = readOverlay(eng::jsonGet<eng::Json>(f, "fade", eng::Json::object()));
    glow = readOverlay(eng::jsonGet<eng::Json>(f, "glow", eng::Json::object()));
    rain = readWeather(eng::jsonGet<eng::Json>(f, "rain", eng::Json::object()));
    snow = readWeather(eng::jsonGet<eng::Json>(f, "snow", eng::Json::object()));
    spawnY = eng::jsonGet(f, "spawnY", spawnY);
    barrelPrefab = eng::jsonGet(f, "barrelPrefab", "");
    chestPrefab = eng::jsonGet(f, "chestPrefab", "");
}

}  // namespace rs
