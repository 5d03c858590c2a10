#pragma once
// A biome of the stage world: the tile templates of its ground, the tiles
// that lead out of it and into it, and its light and weather.
#include <string>
#include <vector>

#include "engine/math/vec.h"

namespace sw {

enum class EBiome {
    Arctic = 0, AsePalace = 1, Canyon = 2, Highlands = 3, Meadow = 4, Mountain = 5, Patio = 6, Snow = 7,
    StoneAlley = 8, SnowCliff = 9, SnowPathGiant = 10, SnowSea = 11, SnowSpike = 12, Swamp = 13, Temple = 14,
    Forge = 15, FrozenLake = 16, SandDune = 17, Village = 18, SnowAlley = 19,
};

struct Biome {
    std::string name;          // the asset's name ("biome_meadow")
    std::string displayName;   // shown on the stage widget ("Meadow")
    int biomeId = 0;           // an EBiome
    std::vector<std::string> backgrounds;  // tile templates
    std::string transitionFrom;  // the tile part that leaves this biome
    std::string transitionTo;    // the tile part that enters it
    eng::Color backgroundColor = eng::Color::black();
    bool useGlow = false;
    eng::Color glowColor = eng::Color::white();
    bool useGodRay = false;
    bool useRain = false;
    bool useSnow = false;
};

}  // namespace sw
