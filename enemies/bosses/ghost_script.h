#pragma once
// The ghost turns to face the other way before every attack: phase 1 a
// sweep across a downward fan and back on a finer grid, phase 2 a wide
// instant fan of seven from its own body. Both wait for the hero in reach.
#include <vector>

#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class GhostScript : public eng::ComponentT<GhostScript, BossEnemyScript> {
public:
    static constexpr float kDefaultShootingCadency = 2;
    static constexpr int kDefaultBulletCount = 6;
    static constexpr float kDefaultConeAngle = 90;
    static constexpr float kDefaultP2Cadency = 10;
    static constexpr float kSweepStep = 0.03f;
    static constexpr int kP2Shots = 7;
    static constexpr float kP2Cone = 160;
    static constexpr eng::Vec2 kSummonGap{0.1f, 0.5f};

    float shootingCadency = kDefaultShootingCadency;
    int bulletCount = kDefaultBulletCount;
    float coneAngle = kDefaultConeAngle;
    float p2Cadency = kDefaultP2Cadency;
    std::vector<SpawnedEnemy> spawnedEnemies;
    eng::Ref<ShootingEnemy> shootingEnemyScript;
    eng::Ref<NewEnemyManager> enemyMan;
    eng::Ref<PlayerScript> player;
    int shootingPhase = 1;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;

    void Attack();
    // The summon list; only animation data starts it ("SpawnEnemies").
    void SpawnEnemies();
    // Degrees of shot s of the sweep and return over n slots of `cone`:
    // slots 0..n-1 of n, then n+1 down to 1 of n+1.
    static float SweepAngle(int shot, int n, float cone);
    static int SweepShotCount(int n) { return 2 * n + 1; }

private:
    bool Phase1(float t);
    bool Phase2(float t);
    void OnShootRequested();
    eng::Task sweepAndReturn(eng::Vec3 from);
};

}  // namespace rs
