/*
 * Loads a table of template names from JSON and looks templates up by name or by list index.
 * Reading stores only strings, colours and flags; a name is checked against a world's template
 * library when find is called, so a wrong name shows up there as null and not while loading.
 * Callers must therefore be ready for a null from either form of find.
 */
#include "stageworld/shell/game_assets.h"

#include "engine/render/hex_color.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"

namespace sw {

using eng::Json;
using eng::jsonGet;

namespace {

// A missing key or a non-array gives an empty list. An entry that is not a string becomes an empty
// name instead of being dropped, because lists are indexed by id: ["a", 5, "c"] gives "a", "",
// "c", and index 2 still means "c".
std::vector<std::string> names(const Json& j, const char* key) {
    std::vector<std::string> out;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    for (const Json& v : *it) out.push_back(v.is_string() ? v.get<std::string>() : std::string());
    return out;
}

eng::Color color(const Json& j, const char* key, eng::Color def) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return def;
    auto c = eng::parseHexColor(it->get<std::string>());
    return c ? *c : def;
}

}  // namespace

// A document that is not an object leaves the table untouched. Otherwise the lists are replaced,
// so a list missing from a second document ends up empty and does not keep its earlier entries.
void GameAssets::read(const Json& j) {
    if (!j.is_object()) return;
    bulletPrefabs = names(j, "bulletPrefabs");
    playerWeapons = names(j, "playerWeapons");
    enemyBulletPrefab = jsonGet(j, "enemyBulletPrefab", "");
    bombFXPrefab = jsonGet(j, "bombFXPrefab", "");
    explosionFXPrefab = jsonGet(j, "explosionFXPrefab", "");
    playerExplosionFXPrefab = jsonGet(j, "playerExplosionFXPrefab", "");
    deathParticlePrefab = jsonGet(j, "deathParticlePrefab", "");
    playerPrefab = jsonGet(j, "playerPrefab", "");
    coinsPrefabs = names(j, "coinsPrefabs");
    diamondPrefab = jsonGet(j, "diamondPrefab", "");
    lifePrefab = jsonGet(j, "lifePrefab", "");
    powerUpPrefab = jsonGet(j, "powerUpPrefab", "");
    canonUpgradePrefab = jsonGet(j, "canonUpgradePrefab", "");
    enemies = names(j, "enemies");
    rightBonus = jsonGet(j, "rightBonus", "");
    leftBonus = jsonGet(j, "leftBonus", "");
    fixedBonus = jsonGet(j, "fixedBonus", "");
    obstacles = names(j, "obstacles");
    bosses = names(j, "bosses");
    bulletSprites = names(j, "bulletSprites");
    bulletSpriteBroken = jsonGet(j, "bulletSpriteBroken", "");
    powerUpSprites = names(j, "powerUpSprites");
    skinsPrefab = names(j, "skinsPrefab");
    shopSkinsPrefab = names(j, "shopSkinsPrefab");
    worldDatas.clear();
    if (auto it = j.find("worldDatas"); it != j.end() && it->is_array())
        for (const Json& w : *it) {
            WorldData d;
            d.name = jsonGet(w, "name", "");
            // The fresh WorldData supplies the fallback, so a missing or unparsable colour leaves
            // the black background.
            d.backgroundColor = color(w, "backgroundColor", d.backgroundColor);
            d.backgrounds = names(w, "backgrounds");
            d.transition = jsonGet(w, "transition", "");
            d.useGodRay = jsonGet(w, "useGodRay", false);
            d.useGlow = jsonGet(w, "useGlow", false);
            d.glowColor = color(w, "glowColor", d.glowColor);
            d.useRain = jsonGet(w, "useRain", false);
            d.useSnow = jsonGet(w, "useSnow", false);
            worldDatas.push_back(std::move(d));
        }
}

eng::SceneObject* GameAssets::find(eng::World& world, const std::string& name) {
    if (name.empty() || !world.templates().has(name)) return nullptr;
    return world.templates().get(name);
}

// Both a bad index and an empty name in the slot end as null.
eng::SceneObject* GameAssets::find(eng::World& world, const std::vector<std::string>& list, int i) {
    if (i < 0 || i >= int(list.size())) return nullptr;
    return find(world, list[size_t(i)]);
}

}  // namespace sw
