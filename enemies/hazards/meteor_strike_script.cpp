/*
 * Plays one strike in order: the meteor drops, the damage area goes live with the explosion, the
 * area is switched off, and the whole object is destroyed. Fire starts this routine only while the
 * object is active in the scene.
 */
#include "enemies/hazards/meteor_strike_script.h"

#include "enemies/hazards/hazard_links.h"
#include "enemies/hazards/hazard_util.h"
#include "engine/render/particle_system.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_await.h"

namespace rs {

void MeteorStrikeScript::remapReferences(const eng::CloneMap& map) {
    map.remap(areaDmg);
    map.remap(meteor);
    map.remap(explosionFx);
}

void MeteorStrikeScript::Fire() {
    if (sceneObject().activeInHierarchy()) startRoutine(strike());
}

eng::Task MeteorStrikeScript::strike() {
    if (eng::SceneObject* m = meteor.get()) {
        m->setActive(true);
        // The routine waits here until the meteor has landed; without a meteor, damage starts at
        // once.
        co_await eng::waitFor(eng::tween::localMoveY(m->transform(), 0, fallTime).ease(eng::Ease::InSine));
    }
    hazard::setActive(areaDmg, true);
    hazard::setActive(meteor, false);
    if (eng::ParticleSystem* fx = explosionFx.get()) {
        fx->sceneObject().setActive(true);
        fx->play(true);
    }
    co_await eng::seconds(kDamageSeconds);
    hazard::setActive(areaDmg, false);
    hazard::playSound(SFXType::RockStrike);
    co_await eng::seconds(kLingerSeconds);
    // With the default fall time this comes about 0.7 + 0.2 + 1 = 1.9 seconds after Fire.
    world().destroy(sceneObject());
}

}  // namespace rs
