#pragma once
// The stage world's template table (data/stageworld/assets.json): template
// names by role, resolved through the world's TemplateLibrary when used, and
// the biomes' looks.
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "engine/services/json.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace sw {

struct WorldData {
    std::string name;
    eng::Color backgroundColor = eng::Color::black();
    std::vector<std::string> backgrounds;
    std::string transition;
    bool useGodRay = false;
    bool useGlow = false;
    eng::Color glowColor = eng::Color::white();
    bool useRain = false;
    bool useSnow = false;
};

struct GameAssets {
    std::vector<std::string> bulletPrefabs;
    std::vector<std::string> playerWeapons;  // by weapon id
    std::string enemyBulletPrefab;
    std::string bombFXPrefab;
    std::string explosionFXPrefab;
    std::string playerExplosionFXPrefab;
    std::string deathParticlePrefab;
    std::string playerPrefab;
    std::vector<std::string> coinsPrefabs;  // worth 1, then worth 5
    std::string diamondPrefab;
    std::string lifePrefab;
    std::string powerUpPrefab;
    std::string canonUpgradePrefab;
    std::vector<std::string> enemies;  // by enemy type
    std::string rightBonus, leftBonus, fixedBonus;
    std::vector<std::string> obstacles;  // by obstacle type
    std::vector<std::string> bosses;
    std::vector<std::string> bulletSprites;
    std::string bulletSpriteBroken;
    std::vector<std::string> powerUpSprites;
    std::vector<std::string> skinsPrefab;      // character bodies, by character id
    std::vector<std::string> shopSkinsPrefab;  // the menu figures, by character id
    std::vector<WorldData> worldDatas;

    void read(const eng::Json& j);

    // The template of that name, or null (an empty name is none, quietly).
    static eng::SceneObject* find(eng::World& world, const std::string& name);
    // Entry `i` of a list, or null when out of range.
    static eng::SceneObject* find(eng::World& world, const std::vector<std::string>& list, int i);
};

}  // namespace sw
