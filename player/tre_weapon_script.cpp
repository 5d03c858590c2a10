/*
 * Spreads a volley evenly over a cone, taking one heading per shot from AngleOf.
 */
#include "player/tre_weapon_script.h"

namespace rs {

float TREWeaponScript::AngleOf(int index) const {
    // With 6 shots over 30 degrees a sector is 5 wide, so the headings run from 77.5 to 102.5.
    const float sector = coneAngle / static_cast<float>(bulletCount);
    return kStraightUp - coneAngle / 2 + sector * static_cast<float>(index) + sector / 2;
}

void TREWeaponScript::Shoot() {
    VikingWeaponScript::Shoot();
    const eng::Vec3 from = shootingPoint();
    for (int i = 0; i < bulletCount; ++i) Fire(from, AngleOf(i));
}

}  // namespace rs
