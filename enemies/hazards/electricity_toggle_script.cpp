/*
 * Counts down in onUpdate to switch the damage object on, and uses onPhysicsStep to learn when it
 * may go off again.
 */
#include "enemies/hazards/electricity_toggle_script.h"

#include "enemies/hazards/hazard_util.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"

namespace rs {

void ElectricityToggleScript::remapReferences(const eng::CloneMap& map) { map.remap(bulletDmgObject); }

void ElectricityToggleScript::onUpdate() {
    timeLeftToActivate -= world().time().deltaTime;
    if (timeLeftToActivate <= kRoundingSlack) {
        // The countdown restarts from the full period; overshoot is not carried over.
        timeLeftToActivate = timeToToggle;
        hazard::setActive(bulletDmgObject, true);
        // Cleared so that a step seen during an earlier pulse cannot end this one early.
        seenByStep_ = false;
    } else if (seenByStep_ && hazard::isActive(bulletDmgObject)) {
        hazard::setActive(bulletDmgObject, false);
    }
}

void ElectricityToggleScript::onPhysicsStep() {
    if (hazard::isActive(bulletDmgObject)) seenByStep_ = true;
}

}  // namespace rs
