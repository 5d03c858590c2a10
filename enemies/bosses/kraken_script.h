#pragma once
// The Kraken never shoots: phase 1 raises ten tentacles at random spots of
// the field, phase 2 (once it has come to rest) a wall of seven that crawl
// down in one of three orders. Its death sinks every live tentacle.
#include <vector>

#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class TentacleScript;

class KrakenScript : public eng::ComponentT<KrakenScript, BossEnemyScript> {
public:
    static constexpr float kDefaultP1Cadency = 10;
    static constexpr float kDefaultP2Cadency = 1;
    static constexpr float kDefaultMinimumDistance = 1;
    static constexpr int kStandingCount = 10;
    static constexpr float kOutJitter = 0.5f;                // seconds either way on timeBeforeOut
    static constexpr eng::Vec2 kFieldX{-3.5f, 3.5f};
    static constexpr eng::Vec2 kFieldY{-6.5f, 1.5f};
    static constexpr int kPlacementDraws = 10;               // the last draw stands when none is free
    static constexpr int kWallCount = 7;
    static constexpr float kWallBelow = 2;                   // units under the Kraken
    static constexpr float kWallHalfWidth = 4;
    static constexpr float kWallOutStep = 0.1f;              // seconds between neighbours rising
    static constexpr float kWallMoveBase = 3;
    static constexpr float kWallMoveStep = 0.5f;
    static constexpr float kPhase2Delay = 2;

    float phase2HealthThreshold = 0.5f;  // carried by the data, not read
    const eng::SceneObject* tentaclePrefab = nullptr;
    float p1Cadency = kDefaultP1Cadency;
    float minimumDistance = kDefaultMinimumDistance;
    float p2Cadency = kDefaultP2Cadency;
    eng::Ref<NewEnemyManager> enemyMan;
    eng::Ref<PlayerScript> player;
    int nextPattern = 0;
    std::vector<eng::Ref<TentacleScript>> aliveTentacles;
    float delay = 0;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;

    void PlaceStandingTentacles();
    void RaiseTentacleWall();

private:
    bool Phase1(float t);
    bool Phase2(float t);
    TentacleScript* createTentacle(eng::Vec3 at, bool moving);
};

}  // namespace rs
