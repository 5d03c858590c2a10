#pragma once
// Fafnir: phase 1 one aimed fireball whenever the hero is in reach; phase 2,
// after a breath, a burst of fireballs in a row, each on its own cadence.
#include "enemies/bosses/boss_enemy_script.h"

namespace eng {
class Animator;
}

namespace rs {

class DragonFafnirScript : public eng::ComponentT<DragonFafnirScript, BossEnemyScript> {
public:
    eng::Ref<eng::Animator> fafnirAnimator;  // the boss's own animator when unset
    float phase2HealthThreshold = 0.5f;       // carried by the data, not read
    float shootingCadency = 1;                // set on the template
    float p2Cadency = 0.25f;                  // set on the template
    float p2CooldownTime = 1;                 // set on the template
    int shootsInRow = 5;                      // set on the template
    eng::Ref<ShootingEnemy> shootingEnemyScript;
    int p2shootsLeft = 0;
    const eng::SceneObject* secondPhaseBullet = nullptr;
    const eng::SceneObject* firstPhaseBullet = nullptr;
    float shootingTimer = 0;
    int currentShotsInARow = 0;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;
    void remapReferences(const eng::CloneMap& map) override;

    void Attack();

private:
    bool Phase1(float t);
    bool Phase2(float t);
    void OnShot(eng::SceneObject& shot);
};

}  // namespace rs
