/*
 * Fires a fan by giving each shot the middle of its own equal slice of the arc.
 */
#include "enemies/dokkalfar_script.h"

#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"

namespace rs {

// For n = 6 a slice is 7.5 degrees: i = 0 gives 247.5 + 3.75 = 251.25 and i = 5 gives 288.75,
// symmetric about 270. n must not be zero; ShootPlayer returns early for that.
float DokkalfarScript::FanAngle(int i, int n) {
    return kDownDegrees - kFanDegrees / 2 + (kFanDegrees / static_cast<float>(n)) * (static_cast<float>(i) + 0.5f);
}

void DokkalfarScript::ShootPlayer() {
    if (bulletCount <= 0) return;
    const eng::SceneObject* muzzle = shootingPosition.get();
    const eng::Vec3 from = (muzzle ? muzzle->transform() : transform()).position();
    for (int i = 0; i < bulletCount; ++i) {
        const float angle = FanAngle(i, bulletCount);
        eng::SceneObject* shot = createShot(from, angle + 90);
        if (!shot) continue;
        setVelocity(*shot, eng::mathf::direction(angle) * bulletSpeed);
        onShoot(*shot);
    }
}

}  // namespace rs
