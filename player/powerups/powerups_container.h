#pragma once
// The list of power-up timers: one row per running power-up, stacked from
// the top. Taking a power-up that already has a row refills that row.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class SceneObject;
}

namespace rs {

class PowerUpData;
class PowerupScript;

class PowerupsContainer : public eng::ComponentT<PowerupsContainer> {
public:
    std::vector<eng::Ref<PowerupScript>> powerupScripts;
    eng::Ref<eng::SceneObject> timerPrefab;  // a row template
    float rowSpacing = 120;                  // canvas units between row tops

    void PickupPowerup(PowerUpData* data);

private:
    void remove(PowerupScript& row);
    void layout();
};

}  // namespace rs
