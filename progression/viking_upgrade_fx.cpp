/*
 * Times the effect by counting updates instead of seconds, so how long it stays visible depends on
 * the frame rate.
 */
#include "progression/viking_upgrade_fx.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"

namespace rs {

void VikingUpgradeFX::ShowFX() {
    timerToHide = 0;
    eng::ParticleSystem* fx = parts.get();
    if (!fx) return;
    fx->sceneObject().setActive(false);
    fx->sceneObject().setActive(true);
}

void VikingUpgradeFX::onUpdate() {
    eng::ParticleSystem* fx = parts.get();
    if (!fx || !fx->sceneObject().activeSelf()) return;
    // The count must exceed the limit: at 180, the 181st update hides the effect.
    if (++timerToHide > limitTimerToHide) fx->sceneObject().setActive(false);
}

void VikingUpgradeFX::remapReferences(const eng::CloneMap& map) { map.remap(parts); }

}  // namespace rs
