#pragma once
// A caster that does not aim: every `m_cadency` seconds it raises a shot out
// of the ground somewhere in the upper half of the play area, which then
// drifts down with the ground. The Sorcerer is the same creature.
#include "enemies/shooting_enemy.h"

namespace rs {

class ShamanScript : public eng::ComponentT<ShamanScript, ShootingEnemy> {
public:
    static constexpr float kDropHalfWidth = 3;
    static constexpr float kDropMinY = 0;
    static constexpr float kDropMaxY = 6;

    void onCreate() override;
    void onUpdate() override;
    using ShootingEnemy::Shoot;  // the aimed shot stays callable
    // One shot at a random point of the drop area.
    virtual eng::SceneObject* Shoot();
};

class SorcererScript : public eng::ComponentT<SorcererScript, ShamanScript> {};

}  // namespace rs
