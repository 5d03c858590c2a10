#pragma once
// Pulls the power-up pickups near its object toward it, harder the closer
// they are. Sits on the hero's magnet effect, so it works while that is on.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class PowerUpManager;

class MagnetPowerupScript : public eng::ComponentT<MagnetPowerupScript> {
public:
    float workingRadius = 5;
    float attractionSpeed = 15;  // units per second at the magnet itself
    // The run's manager when unset.
    eng::Ref<PowerUpManager> manager;

    void onUpdate() override;
};

}  // namespace rs
