#pragma once
// An enemy's circle for the avoidance manager: registered with the run's
// manager while enabled.
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class AvoidanceManager;

class PushOutScript : public eng::ComponentT<PushOutScript> {
public:
    float pushOutRadius = 0.5f;
    eng::Vec3 offset;  // from the position to the circle's centre
    // The manager to join; the run controller's when unset.
    eng::Ref<AvoidanceManager> manager;

    void onEnable() override;
    void onDisable() override;

private:
    eng::Ref<AvoidanceManager> joined_;
};

}  // namespace rs
