/*
 * Runs the base Shoot, then fires one shot from the shooting point.
 */
#include "player/fem_weapon_script.h"

namespace rs {

void FEMWeaponScript::Shoot() {
    VikingWeaponScript::Shoot();
    Fire(shootingPoint(), kStraightUp);
}

}  // namespace rs
