#pragma once
// A shot that picks the closest living enemy ahead of it and turns towards
// it at a limited rate. Its impact effects are fresh copies, not pooled.
#include <vector>

#include "engine/scene/object.h"
#include "player/bullet_script.h"

namespace rs {

class AutoAimBullet : public eng::ComponentT<AutoAimBullet, BulletScript> {
public:
    static constexpr float kUnlimitedAim = 9999;
    static constexpr float kRetargetSeconds = 0.5f;

    float aimRadius = 3;  // set to kUnlimitedAim when created
    float turningSpeed = 10;  // degrees per second
    float minimumDistAheadToAim = 2;
    std::vector<EnemyScript*> enemies;  // the last list, refilled when retargeting
    eng::Ref<EnemyScript> currentTarget;
    float timeToUpdate = 0;

    // The closest candidate: alive, at least minimumDistAheadToAim above the
    // shot and closer than aimRadius; the earlier in the list on a tie.
    EnemyScript* PickTarget(const std::vector<EnemyScript*>& candidates) const;

    void onCreate() override;
    void UpdateMovement() override;
    void SpawnFx() override;
};

}  // namespace rs
