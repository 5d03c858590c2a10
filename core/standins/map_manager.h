#pragma once
// Stand-in for the scrolling map: scrolling on or off, and the biome of the
// current level so a level change can tell whether the landscape changes.
#include "core/config.h"
#include "core/int_variable.h"
#include "core/standins/biome.h"
#include "engine/scene/component.h"

namespace rs::standin {

class CMapManager : public eng::ComponentT<CMapManager> {
public:
    Config* config = nullptr;
    IntVariable* currentLevel = nullptr;
    const Biome* currentBiome = nullptr;
    bool isScrolling = true;

    void Stop() { isScrolling = false; }
    void Resume() { isScrolling = true; }
    // True when the current level's biome differs from the one shown.
    bool UpdateCurrentBiome(bool /*fadeGlowInstant*/) {
        const LevelDefinition* def =
            config && currentLevel ? config->GetLevelDefiniton(currentLevel->Value, false) : nullptr;
        const Biome* biome = def ? def->biome : nullptr;
        if (biome == currentBiome) return false;
        currentBiome = biome;
        return true;
    }

    void onStart() override { UpdateCurrentBiome(true); }
};

}  // namespace rs::standin

namespace rs {
using CMapManager = standin::CMapManager;
}
