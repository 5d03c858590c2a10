#pragma once
// One landscape: its background tile templates, the pieces it contributes
// to a transition tile, and which overlays (glow, light rays, rain, snow)
// it shows. Level definitions name the biome they play in.
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vec.h"

namespace rs {

class Biome : public eng::Asset {
public:
    int biomeId = 0;
    std::string biomeName;
    eng::Color backgroundColor = eng::Color::black();
    std::vector<std::string> backgrounds;  // tile template names
    std::string transitionFrom;            // template placed in a transition tile leaving this biome
    std::string transitionTo;              // template placed in a transition tile entering this biome
    bool useGodRay = false;
    bool useGlow = false;
    std::vector<eng::Color> glowColor = std::vector<eng::Color>(1, eng::Color::white());
    bool useRain = false;
    bool useSnow = false;

    // glowColor[index mod length]; negative indexes wrap the same way, and an
    // empty list reads as white rather than dividing by zero.
    eng::Color GetGlowColor(int index) const;

    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

// "#RRGGBB" / "#RRGGBBAA" text or [r, g, b(, a)] numbers in 0..1; `def` otherwise.
eng::Color readColor(const eng::Json& value, eng::Color def);

}  // namespace rs
