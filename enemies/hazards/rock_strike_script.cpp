/*
 * Drops a rock, then lets it drift with the ground until it is out of view. Fire starts the
 * routine, which moves only the rock child; once that sets `landed_`, onUpdate moves the whole
 * strike object, damage area included.
 */
#include "enemies/hazards/rock_strike_script.h"

#include "enemies/hazards/hazard_links.h"
#include "enemies/hazards/hazard_util.h"
#include "enemies/run_links.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_await.h"

namespace rs {

void RockStrikeScript::remapReferences(const eng::CloneMap& map) {
    map.remap(areaDmg);
    map.remap(meteor);
    map.remap(explosionFx);
}

void RockStrikeScript::Fire() {
    if (sceneObject().activeInHierarchy()) startRoutine(strike());
}

eng::Task RockStrikeScript::strike() {
    if (eng::SceneObject* m = meteor.get()) {
        m->setActive(true);
        // The wait holds back the shake, sound and damage until the rock is down; without a rock
        // they come at once.
        co_await eng::waitFor(eng::tween::localMoveY(m->transform(), 0, fallTime).ease(eng::Ease::InSine));
    }
    landed_ = true;
    hazard::shakeCamera(world(), kShakeTime, kShakeStrength);
    hazard::playSound(SFXType::RockStrike);
    hazard::setActive(areaDmg, true);
    if (eng::ParticleSystem* fx = explosionFx.get()) {
        fx->sceneObject().setActive(true);
        fx->play(true);
    }
}

void RockStrikeScript::onUpdate() {
    if (!landed_ || sceneObject().isPendingDestroy()) return;
    eng::Vec3 p = transform().position();
    p.y -= mapScrollSpeed() * world().time().deltaTime;
    transform().setPosition(p);
    const eng::Camera* cam = runCamera(world());
    // With the view's bottom edge at -5, the strike goes once it is below -6.5. Without a camera
    // it keeps drifting.
    if (cam && p.y < cam->viewBounds().y - kGoneBelowView) world().destroy(sceneObject());
}

}  // namespace rs
