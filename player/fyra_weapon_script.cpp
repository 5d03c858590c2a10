/*
 * Runs the base Shoot, then fires bulletCount shots around a circle.
 */
#include "player/fyra_weapon_script.h"

namespace rs {

float FYRAWeaponScript::AngleOf(int index) const {
    constexpr int kFullTurn = 360;
    // Integer division: 7 shots stand 51 degrees apart.
    return bulletCount > 0 ? static_cast<float>(kFullTurn / bulletCount * index) : 0.0f;
}

void FYRAWeaponScript::Shoot() {
    VikingWeaponScript::Shoot();
    const eng::Vec3 from = shootingPoint();
    for (int i = 0; i < bulletCount; ++i) Fire(from, AngleOf(i));
}

}  // namespace rs
