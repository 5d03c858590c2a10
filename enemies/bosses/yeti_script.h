#pragma once
// The yeti hurls snowballs: phase 1 one ball thrown toward where the hero
// stands measured from the middle of the field, phase 2 a swept fan of three
// at the hero. Each throw rumbles (heavy buzz).
#include <vector>

#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class YetiScript : public eng::ComponentT<YetiScript, BossEnemyScript> {
public:
    static constexpr float kDefaultP1Cadency = 2;
    static constexpr float kDefaultP2Cadency = 3;
    static constexpr int kP2Shots = 3;
    static constexpr float kP2Cone = 90;
    static constexpr eng::Vec2 kSummonGap{0.2f, 0.5f};

    float phase2HealthThreshold = 0.5f;  // carried by the data, not read
    float p1Cadency = kDefaultP1Cadency;
    float p2Cadency = kDefaultP2Cadency;
    std::vector<SpawnedEnemy> spawnedEnemies;
    eng::Ref<PlayerScript> playerScript;
    eng::Ref<NewEnemyManager> enemyManager;
    eng::Ref<ShootingEnemy> shootingEnemyScript;
    int currentShootingPhase = 1;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;

    void Attack();
    // The summon list; only animation data starts it ("SpawnEnemies").
    void SpawnEnemies();

private:
    bool Phase1(float t);
    bool Phase2(float t);
};

}  // namespace rs
