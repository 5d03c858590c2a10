#pragma once
// A shield-bearer: a second in the open, a second behind the shield taking a
// quarter of the damage, for as long as it lives. A refused hit flashes the
// shield; it swings once when the hero is near.
#include "enemies/near_attack.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class EnemyScript;
class EnemyShieldFX;

class HarriScript : public eng::ComponentT<HarriScript> {
public:
    static constexpr float kShieldedDamageMul = 0.25f;
    static constexpr float kSwapSquashStrength = 0.3f;
    static constexpr float kSwapSquashTimeScale = 2;

    NearAttack attack{1.4f};
    float normalTime = 1;
    float shieldedTime = 1;
    eng::Ref<EnemyShieldFX> shield;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task guardCycle();
    void setGuard(bool up);
    eng::Ref<EnemyScript> enemy_;
};

}  // namespace rs
