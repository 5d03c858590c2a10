/*
 * Fires one shot per call and remembers in nextDirection which side comes next.
 */
#include "player/tva_weapon_script.h"

namespace rs {

void TVAWeaponScript::Shoot() {
    VikingWeaponScript::Shoot();
    eng::Vec3 at = shootingPoint();
    at.x += bulletOffset * nextDirection;
    Fire(at, kStraightUp);
    nextDirection = -nextDirection;
}

}  // namespace rs
