/*
 * Fires a volley as two passes of one loop that flips a sign in between.
 */
#include "player/tio_weapon_script.h"

#include "player/sine_bullet.h"

namespace rs {

void TIOWeaponScript::Shoot() {
    VikingWeaponScript::Shoot();
    const eng::Vec3 from = shootingPoint();
    for (int i = 0; i < 2; ++i) {
        const float d = static_cast<float>(nextDirection);
        eng::Vec3 at = from;
        at.x += bulletOffset * d;
        // The same sign sets the weave, so the pair mirrors. Other kinds of shot, or a null from
        // Fire, fail the cast and are left alone.
        if (auto* sine = dynamic_cast<SineBullet*>(Fire(at, kStraightUp))) sine->side = d;
        nextDirection = -nextDirection;
    }
}

}  // namespace rs
