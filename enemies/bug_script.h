#pragma once
// A short-lived swarmer: it lives about two seconds and then bursts on its
// own (as soon as it is inside the view), which counts as a kill.
#include "enemies/near_attack.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class EnemyScript;

class BugScript : public eng::ComponentT<BugScript> {
public:
    static constexpr float kLifetimeJitter = 0.2f;

    NearAttack attack{1.4f};
    float timeToDie = 2;
    float lifetimeLeft = 0;  // drawn when created

    void onCreate() override;
    void onUpdate() override;

private:
    eng::Ref<EnemyScript> enemy_;
};

}  // namespace rs
