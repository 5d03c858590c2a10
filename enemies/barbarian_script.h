#pragma once
// A berserker: the more it is hurt, the faster it charges; swings once when
// the hero is near.
#include "enemies/near_attack.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class EnemyScript;

class BarbarianScript : public eng::ComponentT<BarbarianScript> {
public:
    NearAttack attack{1.4f};
    float startSpeed = 0.5f;
    float maxSpeed = 1.5f;

    void onCreate() override;
    void onUpdate() override;

private:
    eng::Ref<EnemyScript> enemy_;
};

}  // namespace rs
