#pragma once
// The small enemies: the melee enemy that swings once the player is close,
// and the shooting enemy that fires when its clip says so (straight down,
// or a burst through its aiming cannon).
#include "stageworld/enemies/a_enemy.h"

namespace eng {
class Task;
}

namespace sw {

class ACannon;

class BasicEnemy : public eng::ComponentT<BasicEnemy, AEnemy> {
public:
    float attackDist = 1.4f;
    bool attacked() const { return m_alreadyAttacked; }
    void onUpdate() override;

private:
    bool m_alreadyAttacked = false;
};

class ShooterEnemy : public eng::ComponentT<ShooterEnemy, AEnemy> {
public:
    float m_shootVelocity = 4;
    float m_cadency = 2;  // seconds
    float m_bulletOffset = 0.4f;
    eng::Ref<ACannon> m_cannon;

    int attacksPlayed() const { return m_attacks; }
    void CreateBulletFront();
    void CreateBulletAutoAim();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task autoAimBurst();
    float m_shootDeltatime = 0;
    int m_attacks = 0;
};

}  // namespace sw
