/*
 * Waits out the effect's lifetime in a routine, then triggers the ending and schedules the
 * removal.
 */
#include "enemies/hazards/aoe.h"

#include "engine/anim/animator.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"

namespace rs {

void Aoe::onCreate() {
    if (!anim) anim = sceneObject().getComponent<eng::Animator>();
}

void Aoe::onStart() { startRoutine(life()); }

void Aoe::remapReferences(const eng::CloneMap& map) { map.remap(anim); }

eng::Task Aoe::life() {
    co_await eng::seconds(timerEnd);
    if (eng::Animator* a = anim.get()) a->setTrigger(kDieTrigger);
    // Scheduled even without an animator, so the effect is removed either way.
    world().destroy(sceneObject(), kRemoveDelay);
}

}  // namespace rs
