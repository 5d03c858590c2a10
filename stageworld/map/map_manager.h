#pragma once
// The stage world's ground: three tiles of the current biome moving down at
// a speed the spawner can tween, each recycled to the top when it falls out
// of view; a change of stage to another biome slips a transition tile into
// the stack and announces the new biome once that tile comes into view.
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace eng {
class ParticleSystem;
class SpriteRenderer;
class Task;
}  // namespace eng

namespace sw {

struct Biome;
struct Stage;
class Background;
class CurrentStageTable;

class MapManager : public eng::ComponentT<MapManager> {
public:
    static inline eng::Ref<MapManager> current;
    static eng::Signal<const Biome&>& onBiomeChanged();

    int m_environement = 0;
    eng::Ref<eng::SpriteRenderer> m_glow;
    eng::Ref<eng::SceneObject> m_godRay;
    eng::Ref<eng::ParticleSystem> m_rain, m_snow;
    eng::Ref<eng::SceneObject> m_backgroundParent;
    float m_distBetweenBackgrounds = 11;
    float m_mapSpeed = 3;

    const Biome* currentBiome() const { return m_currentBiome; }
    float speedMultiplier() const { return m_speedMultiplier; }
    bool transitionPending() const { return m_makeTransition; }
    const std::vector<eng::Ref<eng::Component>>& backgrounds() const { return m_backgrounds; }
    int tilesMade() const { return m_tilesMade; }
    int tilesPlaced() const { return m_tilesPlaced; }

    void SetSpeedMultiplier(float factor);
    void ChangeEnvironement(const Biome& to);
    void ChangeEnvironement(int index);
    void NextEnvironment();
    void PreviousEnvironment();
    const Biome* GetNextBiome(const Biome* b) const;
    const Biome* GetPreviousBiome(const Biome* b) const;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void resetMap();
    Background* createTile(const Biome& biome, float y);
    void onTileGone(Background& tile);
    void onTransitionEntered(Background& tile);
    void onStageChanged(const Stage* from, const Stage* to);
    eng::Task lightSwap(const Biome* biome);
    CurrentStageTable* table() const;
    eng::Transform* tileParent();

    std::vector<eng::Ref<eng::Component>> m_backgrounds;  // Background
    // Tiles out of view wait here, inactive, to be placed on top again
    // instead of being made anew.
    std::vector<eng::Ref<eng::Component>> m_parked;
    void park(Background& tile);
    eng::Ref<eng::Component> m_transitionBackground;
    const Biome* m_currentBiome = nullptr;
    float m_speedMultiplier = 1;
    bool m_makeTransition = false;
    bool m_started = false;
    int m_tilesMade = 0;
    int m_tilesPlaced = 0;
    uint32_t m_tileGoneId = 0, m_stageChangedId = 0;
    eng::RoutineHandle m_lightSwap;
};

}  // namespace sw
