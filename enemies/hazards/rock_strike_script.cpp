/*
 * Plays out a rock strike as one coroutine: Fire starts it, the rock falls, and the impact effects
 * and the damage area follow in order.
 */
#include "enemies/hazards/rock_strike_script.h"

#include "enemies/hazards/hazard_links.h"
#include "enemies/hazards/hazard_util.h"
#include "engine/render/particle_system.h"
#include "engine/scene/clone_map.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_await.h"

namespace rs {

// A copy of the template has to drive its own pieces, so the three handles move over to the copied
// objects.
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
        // The wait holds back everything below, so the damage area stays off while the rock is
        // still falling.
        co_await eng::waitFor(eng::tween::localMoveY(m->transform(), 0, fallTime).ease(eng::Ease::InSine));
    }
    hazard::shakeCamera(world(), kShakeTime, kShakeStrength);
    hazard::playSound(SFXType::RockStrike);
    hazard::setActive(areaDmg, true);
    if (eng::ParticleSystem* fx = explosionFx.get()) {
        fx->sceneObject().setActive(true);
        fx->play(true);
    }
}

}  // namespace rs
