/*
 * Adds to the base shot a sprite picked from the power-up combination and a sideways glide applied
 * after the base movement. The main weapon sets targetShiftX, a world x, and calls ApplySkin at
 * each launch.
 */
#include "player/main_bullet_script.h"

#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace rs {

void MainBulletScript::onCreate() {
    BulletScript::onCreate();
    sr = sceneObject().getComponent<eng::SpriteRenderer>();
}

const eng::Sprite* MainBulletScript::SkinFor(Looks l) const {
    // Larger combinations are tested first; otherwise a shot with all three would match a pair.
    if (l.fire && l.frost && l.pierce) return fireFrostPierceSkin;
    if (l.frost && l.pierce) return frostPierceSkin;
    if (l.fire && l.frost) return fireFrostSkin;
    if (l.fire && l.pierce) return pierceFireSkin;
    if (l.fire) return orangeSkin;
    if (l.pierce) return pierceSkin;
    if (l.frost) return frostSkin;
    return normalSkin;
}

void MainBulletScript::ApplySkin(Looks looks) {
    if (eng::SpriteRenderer* r = sr.get()) r->setSprite(SkinFor(looks));
}

void MainBulletScript::UpdateMovement() {
    BulletScript::UpdateMovement();
    eng::Vec3 p = transform().position();
    // At 0.02 s a frame the share is 0.24, so a gap of 0.3 shrinks to 0.228. The clamp stops a
    // long frame from overshooting the line.
    p.x += (targetShiftX - p.x) * eng::mathf::clamp01(world().time().deltaTime * kLineSettleRate);
    p.z = 0;
    transform().setPosition(p);
}

}  // namespace rs
