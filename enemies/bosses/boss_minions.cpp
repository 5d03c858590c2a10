/*
 * Relays four animation events from the animator on this object or a parent to the minions around
 * it. onCreate binds each event to the method of the same name, and that method passes the name to
 * fire as a trigger for every minion animator that still exists.
 */
#include "enemies/bosses/boss_minions.h"

#include "engine/anim/animator.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"

namespace rs {

void BossMinions::onCreate() {
    eng::Animator* animator = sceneObject().getComponentInParent<eng::Animator>(true);
    if (!animator) return;
    // The animator may sit on a parent and outlive this component, so the handlers hold a Ref and
    // check it on each event.
    eng::Ref<BossMinions> self(this);
    auto bind = [&](const char* name, void (BossMinions::*call)()) {
        animator->bindEvent(name, [self, call](const eng::AnimationEvent&) {
            if (BossMinions* m = self.get()) (m->*call)();
        });
    };
    bind("StartPhase", &BossMinions::StartPhase);
    bind("StartPattern", &BossMinions::StartPattern);
    bind("EndPhase", &BossMinions::EndPhase);
    bind("EndPattern", &BossMinions::EndPattern);
}

void BossMinions::fire(const char* trigger) {
    for (const auto& ref : m_minions_animator)
        if (eng::Animator* a = ref.get()) a->setTrigger(trigger);
}

void BossMinions::StartPhase() { fire("StartPhase"); }
void BossMinions::StartPattern() { fire("StartPattern"); }
void BossMinions::EndPhase() { fire("EndPhase"); }
void BossMinions::EndPattern() { fire("EndPattern"); }

void BossMinions::remapReferences(const eng::CloneMap& map) {
    for (auto& a : m_minions_animator) map.remap(a);
    map.remap(m_target);
}

}  // namespace rs
