/*
 * Runs one strike as a timed routine: a delay, the bolt's effect together with the damage area,
 * then the sound and a pause before the object destroys itself. Fire starts it, but only while the
 * object is active in the scene.
 */
#include "enemies/hazards/lightening_strike_script.h"

#include "enemies/hazards/hazard_links.h"
#include "enemies/hazards/hazard_util.h"
#include "engine/render/particle_system.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"

namespace rs {

void LighteningStrikeScript::remapReferences(const eng::CloneMap& map) {
    map.remap(areaDmg);
    map.remap(particleFx);
}

void LighteningStrikeScript::Fire() {
    if (sceneObject().activeInHierarchy()) startRoutine(strike());
}

eng::Task LighteningStrikeScript::strike() {
    co_await eng::seconds(kDelaySeconds);
    if (eng::ParticleSystem* fx = particleFx.get()) {
        fx->sceneObject().setActive(true);
        hazard::playOnce(*fx);
    }
    hazard::setActive(areaDmg, true);
    co_await eng::seconds(kDamageSeconds);
    hazard::setActive(areaDmg, false);
    hazard::playSound(SFXType::LightningStrike);
    co_await eng::seconds(kLingerSeconds);
    // Reached about 0.5 + 0.1 + 1 = 1.6 seconds after Fire.
    world().destroy(sceneObject());
}

}  // namespace rs
