#pragma once
// The valkyrie: phase 1 alternates volleys from her left and right hands
// (swept downward fans, each hand sweeping its own way), phase 2 a special of
// three aimed spears from the right hand. Both wait until the hero is in
// reach below her.
#include <vector>

#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class ValkyrieScript : public eng::ComponentT<ValkyrieScript, BossEnemyScript> {
public:
    static constexpr float kDefaultShootingCadency = 1;
    static constexpr int kDefaultBulletCount = 6;
    static constexpr float kDefaultConeAngle = 90;
    static constexpr float kDefaultP2Cadency = 10;
    static constexpr int kSpecialShots = 3;
    static constexpr float kSpecialGap = 0.3f;
    static constexpr eng::Vec2 kSummonGap{0.1f, 0.5f};

    float phase2HealthThreshold = 0.5f;  // carried by the data, not read
    float shootingCadency = kDefaultShootingCadency;
    eng::Ref<eng::SceneObject> leftHandShootPos;
    eng::Ref<eng::SceneObject> rightHandShootPos;
    int bulletCount = kDefaultBulletCount;
    float coneAngle = kDefaultConeAngle;
    float p2Cadency = kDefaultP2Cadency;
    std::vector<SpawnedEnemy> spawnedEnemies;
    eng::Ref<ShootingEnemy> shootingEnemyScript;
    eng::Ref<NewEnemyManager> enemyMan;
    const eng::SceneObject* firstPhaseBullet = nullptr;
    const eng::SceneObject* secondPhaseBullet = nullptr;
    int currentPhase = 0;  // 0: volleys, 1: special
    bool shootWithLeft = true;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;
    void remapReferences(const eng::CloneMap& map) override;

    void ShootLeft() { Volley(leftHandShootPos.get()); }
    void ShootRight() { Volley(rightHandShootPos.get()); }
    void ShootSpecial();
    // The summon list; only animation data starts it ("SpawnEnemies").
    void SpawnEnemies();

private:
    bool Phase1(float t);
    bool Phase2(float t);
    void OnShootRequested();
    void Volley(const eng::SceneObject* hand);
};

}  // namespace rs
