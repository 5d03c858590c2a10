#pragma once
// Tyr hides behind his shield: phase 1 he turns invulnerable for a while
// (his hiding clip throws a three-shot fan), phase 2 he ducks briefly behind
// a wide nine-shot fan and makes the next phase wait longer. Hits refused
// while hidden flash the shield.
#include <vector>

#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class EnemyShieldFX;

class TyrScript : public eng::ComponentT<TyrScript, BossEnemyScript> {
public:
    static constexpr float kDefaultInvicibleCooldown = 3;
    static constexpr float kDefaultInvicibleTime = 5;
    static constexpr float kDefaultP2Cadency = 10;
    static constexpr float kPhase2ExtraDelay = 4;  // added to the next phase's wait
    static constexpr float kPhase2HideSeconds = 1;
    static constexpr int kP1Shots = 3;
    static constexpr float kP1Cone = 45;
    static constexpr int kP2Shots = 9;
    static constexpr float kP2Cone = 270;

    float invicibleCooldown = kDefaultInvicibleCooldown;
    float invicibleTime = kDefaultInvicibleTime;
    float p2Cadency = kDefaultP2Cadency;
    std::vector<SpawnedEnemy> spawnedEnemies;
    float invincibleLeft = 0;
    eng::Ref<NewEnemyManager> enemyMan;
    eng::Ref<PlayerScript> player;
    eng::Ref<ShootingEnemy> shootingEnemyScript;
    eng::Ref<EnemyShieldFX> shield;
    int currentPhaseAttack = 1;
    float nextPhaseDelay = 0;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;
    void remapReferences(const eng::CloneMap& map) override;

    void Attack();
    // Clips that hide Tyr may call it at the moment he is covered.
    void HideByAnimation() { damageable = false; }

private:
    bool Phase1(float t);
    bool Phase2(float t);
    eng::Task unhideAfter(float seconds);
};

}  // namespace rs
