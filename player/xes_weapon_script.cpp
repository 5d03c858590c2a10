#include "player/xes_weapon_script.h"

#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace rs {

// No special-attack sound: a spray this fast would drown everything else.
void XESWeaponScript::Shoot() {
    const float angle = world().random().gameplay.range(kStraightUp - coneAngle / 2, kStraightUp + coneAngle / 2);
    Fire(shootingPoint(), angle);
}

}  // namespace rs
