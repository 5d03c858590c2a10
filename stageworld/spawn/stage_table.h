#pragma once
// The climb's stages: each pairs a biome with a boss. The current table
// follows the saved stage level, wrapping around the stages.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/services/json.h"
#include "stageworld/map/biome.h"

namespace eng {
class Random;
}

namespace sw {

struct Stage {
    const Biome* m_biome = nullptr;
    std::string m_boss;  // boss template
};

class StageTable {
public:
    std::string name = "StageTable";

    // Reads {"biomes": [...], "stages": [{"biome": name, "boss": template}]};
    // stages naming no known biome are left out.
    void read(const eng::Json& j);
    // The derived lists, rebuilt from the stages (as when the table is enabled).
    void rebuild();

    int stagesCount() const { return int(m_stages.size()); }
    const Stage* operator[](int index) const;
    // The biome whose id is `number` modulo 19; warns when there is none.
    const Biome* biomeByNumber(int number) const;
    const Stage* GetRandomStage(const Stage* filter, eng::Random& random) const;
    const Biome* GetRandomBiome(int filterId, eng::Random& random) const;
    const Biome* NextBiome(const Biome* b) const;
    const Biome* PreviousBiome(const Biome* b) const;
    const std::vector<const Biome*>& GetBiomes() const { return m_biomes; }
    const std::vector<std::string>& GetBosses() const { return m_bosses; }
    const Biome* findBiome(const std::string& name) const;

protected:
    std::vector<std::unique_ptr<Biome>> m_biomeAssets;
    std::vector<Stage> m_stages;
    std::vector<const Biome*> m_biomes;
    std::vector<std::string> m_bosses;
};

class CurrentStageTable : public StageTable {
public:
    // (old, new) when the current stage changes.
    eng::Signal<const Stage*, const Stage*> onStageChanged;

    int level() const { return m_level; }
    void setLevel(int v);
    const Stage* currentStage() const { return m_currentStage; }
    const Biome* NextBiome() const { return StageTable::NextBiome(currentBiome()); }
    const Biome* PreviousBiome() const { return StageTable::PreviousBiome(currentBiome()); }
    const Biome* currentBiome() const { return m_currentStage ? m_currentStage->m_biome : nullptr; }

private:
    void setCurrentStage(const Stage* s);
    const Stage* m_currentStage = nullptr;
    int m_level = 0;
};

}  // namespace sw
