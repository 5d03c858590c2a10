/*
 * Declares the settings and state behind the bursts: the hand references say where shots start,
 * and nextLeft carries the alternation from one phase 1 attack to the next.
 */
#pragma once
// The mammoth: phase 1 alternates a five-shot aimed burst from one tusk and
// then the other, phase 2 both tusks together.
#include "enemies/bosses/boss_enemy_script.h"

namespace rs {

class MammothScript : public eng::ComponentT<MammothScript, BossEnemyScript> {
public:
    static constexpr float kDefaultShootingCadency = 1;
    static constexpr int kDefaultBulletCount = 5;
    static constexpr float kDefaultP2Cadency = 10;
    // Seconds between shots of one hand; five shots have four gaps, so a default burst lasts 0.4
    // seconds.
    static constexpr float kShotGap = 0.1f;

    float shootingCadency = kDefaultShootingCadency;
    // Counted per hand, so ShootBoth fires ten with the default.
    int bulletCount = kDefaultBulletCount;
    eng::Ref<eng::SceneObject> leftHand;
    eng::Ref<eng::SceneObject> rightHand;
    float p2Cadency = kDefaultP2Cadency;
    eng::Ref<ShootingEnemy> shootingEnemyScript;
    eng::Ref<NewEnemyManager> enemyMan;
    eng::Ref<PlayerScript> player;
    bool nextLeft = true;

    void onCreate() override;
    void onStart() override;
    void OnDied() override;
    void ReadFields(const BossFields& f) override;
    void remapReferences(const eng::CloneMap& map) override;

    void ShootBoth();
    void ShootLeft();
    void ShootRight();

private:
    bool Phase1(float t);
    bool Phase2(float t);
    // Takes the Ref by value so that the routine keeps its own copy across waits.
    eng::Task handBurst(eng::Ref<eng::SceneObject> hand);
};

}  // namespace rs
