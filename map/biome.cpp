/*
 * Fills a biome from its JSON fields and picks the glow colour for an index. Colours go through
 * readColor, which answers the caller's default instead of failing on a bad value.
 */
#include "map/biome.h"

#include "core/asset_refs.h"
#include "engine/render/hex_color.h"
#include "engine/services/log.h"

namespace rs {

eng::Color readColor(const eng::Json& value, eng::Color def) {
    if (value.is_string()) return eng::parseHexColor(value.get<std::string>()).value_or(def);
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Alpha starts at 1, so an array of three numbers gives an opaque colour.
        float c[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return def;
            c[i] = value[i].get<float>();
        }
        return {c[0], c[1], c[2], c[3]};
    }
    return def;
}

eng::Color Biome::GetGlowColor(int index) const {
    if (glowColor.empty()) return eng::Color::white();
    const int n = static_cast<int>(glowColor.size());
    // The second modulo lifts negative remainders: with n = 3, index -1 gives -1, then 2, and
    // stays 2.
    return glowColor[static_cast<size_t>(((index % n) + n) % n)];
}

void Biome::read(const eng::Json& f, eng::AssetDb&) {
    biomeId = eng::jsonGet(f, "biomeId", 0);
    biomeName = eng::jsonGet(f, "biomeName", "");
    if (f.contains("backgroundColor")) backgroundColor = readColor(f["backgroundColor"], eng::Color::black());
    backgrounds = readStringList(f, "backgrounds");
    transitionFrom = eng::jsonGet(f, "transitionFrom", "");
    transitionTo = eng::jsonGet(f, "transitionTo", "");
    useGodRay = eng::jsonGet(f, "useGodRay", false);
    useGlow = eng::jsonGet(f, "useGlow", false);
    if (f.contains("glowColor") && f["glowColor"].is_array()) {
        // Drops the built-in white first, or it would stay at index 0 ahead of the authored
        // colours.
        glowColor.clear();
        for (const eng::Json& c : f["glowColor"]) glowColor.push_back(readColor(c, eng::Color::white()));
    }
    useRain = eng::jsonGet(f, "useRain", false);
    useSnow = eng::jsonGet(f, "useSnow", false);
    if (backgrounds.empty()) eng::Log::warn("Biome " + name() + ": no background tiles");
}

}  // namespace rs
