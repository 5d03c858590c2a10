/*
 * Plays a particle effect and its children for a single run, inactive children included when
 * looping is switched off.
 */
#include "enemies/hazards/hazard_util.h"

#include <vector>

#include "engine/render/particle_system.h"

namespace rs::hazard {

void playOnce(eng::ParticleSystem& effect) {
    std::vector<eng::ParticleSystem*> all;
    effect.sceneObject().getComponentsInChildren(all, true);
    for (eng::ParticleSystem* ps : all) ps->main.looping = false;
    effect.stop(true, false);
    effect.play(true);
}

}  // namespace rs::hazard
