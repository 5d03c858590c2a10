#pragma once
// The thunder power-up's damage: while its ring around the hero is on, every
// enemy inside it takes a share of the level's base health at each pulse, so
// an enemy walking into the hero is worn down on the way. Sits on the ring,
// which the hero switches on exactly while the power-up runs.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class EnemyScript;

class ElectricityAreaDamage : public eng::ComponentT<ElectricityAreaDamage> {
public:
    float pulseSeconds = 0.25f;
    float baseHealthDamageMul = 2.5f;  // damage of one pulse, in base healths

    // Enemies inside the ring now.
    const std::vector<eng::Ref<EnemyScript>>& inside() const { return inside_; }
    float DamagePerPulse() const;

    void onEnable() override;
    void onDisable() override;
    void onPhysicsStep() override;
    void onTriggerEnter(eng::Collider2D& other) override;
    void onTriggerExit(eng::Collider2D& other) override;

private:
    std::vector<eng::Ref<EnemyScript>> inside_;
    std::vector<eng::Ref<EnemyScript>> struck_;  // a pulse's own copy: a death may change inside_
    float sincePulse_ = 0;
};

}  // namespace rs
