#pragma once
// The authored wiring of the map's scene objects: scroll settings, the
// overlay sprites and colours, the weather emitters and the map entities'
// templates.
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vec.h"

namespace rs {

struct OverlaySetup {
    std::string sprite;
    eng::Color color = eng::Color::white();
    int order = 0;
};

struct WeatherSetup {
    std::string sprite;
    eng::Vec2 at{0, 10};
    float radius = 7;
    float angle = 180;  // emission direction: 180 points down
    float arc = 10;
    float rate = 20;
    float lifetime = 2;
    eng::Vec2 speed{1, 1};
    eng::Vec2 size{0.1f, 0.1f};
    eng::Color color = eng::Color::white();
    float gravity = 0;
    int maxParticles = 200;
    int order = 0;
    std::vector<WeatherSetup> children;
};

class MapSceneSetup : public eng::Asset {
public:
    float backgroundFillPadding = 3;
    float maxScrollingSpeed = 3;
    OverlaySetup fade;
    OverlaySetup glow;
    WeatherSetup rain;
    WeatherSetup snow;
    float spawnY = 10;
    std::string barrelPrefab;
    std::string chestPrefab;

    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

}  // namespace rs
