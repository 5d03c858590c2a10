/*
 * Turns the stage JSON into owned biomes and the stages that point at them, then answers lookups
 * by index, id or name and random draws. Biomes are read first because stages hold raw pointers
 * into them; rebuild then derives the distinct biome and boss lists, and the biome cycling and
 * draws walk the former. In the current table, setLevel wraps a level onto a stage and signals
 * when the stage pointer changes.
 */
#include "stageworld/spawn/stage_table.h"

#include <algorithm>

#include "engine/services/log.h"
#include "engine/services/random.h"
#include "stageworld/content/json_read.h"

namespace sw {

using eng::Json;
using eng::jsonGet;

void StageTable::read(const Json& j) {
    m_biomeAssets.clear();
    m_stages.clear();
    if (!j.is_object()) return;
    if (auto it = j.find("biomes"); it != j.end() && it->is_array())
        for (const Json& b : *it) {
            // Held by pointer so a biome's address stays put while the vector grows; stages and
            // m_biomes keep that raw address.
            auto biome = std::make_unique<Biome>();
            biome->name = jsonGet(b, "name", "");
            if (biome->name.empty()) continue;
            biome->displayName = jsonGet(b, "displayName", biome->name);
            biome->biomeId = jsonGet(b, "biomeId", 0);
            if (auto bg = b.find("backgrounds"); bg != b.end() && bg->is_array())
                for (const Json& t : *bg)
                    if (t.is_string()) biome->backgrounds.push_back(t.get<std::string>());
            biome->transitionFrom = jsonGet(b, "transitionFrom", "");
            biome->transitionTo = jsonGet(b, "transitionTo", "");
            biome->backgroundColor = json_read::color(b, "backgroundColor", biome->backgroundColor);
            biome->useGlow = jsonGet(b, "useGlow", false);
            biome->glowColor = json_read::color(b, "glowColor", biome->glowColor);
            biome->useGodRay = jsonGet(b, "useGodRay", false);
            biome->useRain = jsonGet(b, "useRain", false);
            biome->useSnow = jsonGet(b, "useSnow", false);
            m_biomeAssets.push_back(std::move(biome));
        }
    if (auto it = j.find("stages"); it != j.end() && it->is_array())
        for (const Json& s : *it) {
            const Biome* b = findBiome(jsonGet(s, "biome", ""));
            // A skipped stage takes no index, so later ones move up and levels count over the kept
            // stages alone.
            if (!b) {
                eng::Log::warn(name + ": a stage names no known biome");
                continue;
            }
            m_stages.push_back({b, jsonGet(s, "boss", "")});
        }
    rebuild();
}

const Biome* StageTable::findBiome(const std::string& n) const {
    for (const auto& b : m_biomeAssets)
        if (b->name == n) return b.get();
    return nullptr;
}

// Keeps the first appearance of each value, so stages with biomes A, B, A give A, B, the order
// NextBiome and PreviousBiome cycle through. A biome that no stage uses is left out, though
// findBiome still finds it.
void StageTable::rebuild() {
    m_biomes.clear();
    m_bosses.clear();
    for (const Stage& s : m_stages) {
        if (s.m_biome && std::find(m_biomes.begin(), m_biomes.end(), s.m_biome) == m_biomes.end())
            m_biomes.push_back(s.m_biome);
        if (!s.m_boss.empty() && std::find(m_bosses.begin(), m_bosses.end(), s.m_boss) == m_bosses.end())
            m_bosses.push_back(s.m_boss);
    }
}

const Stage* StageTable::operator[](int index) const {
    if (index < 0 || index >= int(m_stages.size())) return nullptr;
    return &m_stages[size_t(index)];
}

const Biome* StageTable::biomeByNumber(int number) const {
    // C++ remainders keep the dividend's sign, so the second step lifts negatives into 0 to 18: -1
    // becomes 18, and 20 becomes 1.
    const int id = ((number % 19) + 19) % 19;
    for (const Biome* b : m_biomes)
        if (b->biomeId == id) return b;
    eng::Log::warn("StageTable (" + name + ") - Does not contain stage for the given name '" + name + "'.");
    return nullptr;
}

// Filters by address, not content, so a twin stage with the same biome and boss can still be
// drawn. Null when the filter leaves nothing.
const Stage* StageTable::GetRandomStage(const Stage* filter, eng::Random& random) const {
    std::vector<const Stage*> pool;
    for (const Stage& s : m_stages)
        if (&s != filter) pool.push_back(&s);
    if (pool.empty()) return nullptr;
    return pool[size_t(random.range(0, int(pool.size())))];
}

const Biome* StageTable::GetRandomBiome(int filterId, eng::Random& random) const {
    std::vector<const Biome*> pool;
    for (const Biome* b : m_biomes)
        if (filterId == -1 || b->biomeId != filterId) pool.push_back(b);
    if (pool.empty()) return nullptr;
    return pool[size_t(random.range(0, int(pool.size())))];
}

const Biome* StageTable::NextBiome(const Biome* b) const {
    if (!b) return nullptr;
    for (size_t i = 0; i < m_biomes.size(); ++i)
        if (m_biomes[i]->biomeId == b->biomeId) return m_biomes[(i + 1) % m_biomes.size()];
    return b;
}

const Biome* StageTable::PreviousBiome(const Biome* b) const {
    if (!b) return nullptr;
    // Adding the size before subtracting keeps the unsigned index from underflowing: index 0 of 3
    // gives 2.
    for (size_t i = 0; i < m_biomes.size(); ++i)
        if (m_biomes[i]->biomeId == b->biomeId) return m_biomes[(i + m_biomes.size() - 1) % m_biomes.size()];
    return b;
}

void CurrentStageTable::setLevel(int v) {
    // The level is stored unwrapped, and even when there are no stages; only the stage choice
    // wraps, so with 3 stages level 7 picks stage 1.
    m_level = v;
    if (m_stages.empty()) return;
    const int n = int(m_stages.size());
    setCurrentStage(&m_stages[size_t(((v % n) + n) % n)]);
}

void CurrentStageTable::setCurrentStage(const Stage* s) {
    if (s == m_currentStage) return;
    const Stage* old = m_currentStage;
    // Set before signalling, so listeners that ask for currentStage() already get the new one.
    m_currentStage = s;
    onStageChanged(old, s);
}

}  // namespace sw
