/*
 * Binds the sign's animation event to FinishSpawn, which notifies code listeners first, then the
 * wired calls, and finally starts the delayed fade-out.
 */
#include "enemies/hazards/danger_warning_script.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"

namespace rs {

void DangerWarningScript::onCreate() {
    if (!animator) animator = sceneObject().getComponent<eng::Animator>();
    if (eng::Animator* a = animator.get()) {
        eng::Ref<DangerWarningScript> self(this);
        a->bindEvent(kFinishSpawnEvent, [self](const eng::AnimationEvent&) {
            if (DangerWarningScript* s = self.get()) s->FinishSpawn();
        });
    }
}

void DangerWarningScript::remapReferences(const eng::CloneMap& map) {
    map.remap(animator);
    finishedEvent.remap(map);
}

void DangerWarningScript::FinishSpawn() {
    finishedAction();
    finishedEvent.Invoke();
    // The calls above may have switched the sign off, so the routine starts only if the object is
    // still active in the scene.
    if (sceneObject().activeInHierarchy()) startRoutine(fadeOutLater());
}

eng::Task DangerWarningScript::fadeOutLater() {
    co_await eng::seconds(delayedFadeout);
    if (eng::Animator* a = animator.get()) a->setTrigger(kFadeOutTrigger);
}

}  // namespace rs
