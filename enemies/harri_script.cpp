/*
 * Alternates an enemy between open and guarded by changing the damage multiplier on the
 * EnemyScript beside it, and runs its near attack each frame. Without that EnemyScript every step
 * does nothing.
 */
#include "enemies/harri_script.h"

#include "enemies/enemy_script.h"
#include "enemies/enemy_shield_fx.h"
#include "engine/anim/animator.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"

namespace rs {

void HarriScript::onCreate() {
    enemy_ = sceneObject().getComponent<EnemyScript>();
    EnemyScript* e = enemy_.get();
    if (!e) return;
    eng::Ref<HarriScript> self(this);
    // The handler holds a Ref, not `this`, and checks both it and the shield before use.
    e->OnDamageDeniedAction += [self](EnemyScript&) {
        HarriScript* h = self.get();
        if (EnemyShieldFX* fx = h ? h->shield.get() : nullptr) fx->Flash();
    };
}

void HarriScript::onStart() { startRoutine(guardCycle()); }

eng::Task HarriScript::guardCycle() {
    for (;;) {
        setGuard(false);
        co_await eng::seconds(normalTime);
        setGuard(true);
        co_await eng::seconds(shieldedTime);
    }
}

void HarriScript::setGuard(bool up) {
    EnemyScript* e = enemy_.get();
    if (!e) return;
    // Guarded hits are still accepted, only scaled: 10 damage takes 2.5 health. The flash answers
    // hits refused through `damageable` instead.
    e->damageTakenMul = up ? kShieldedDamageMul : 1.0f;
    e->Squash(kSwapSquashStrength, kSwapSquashTimeScale);
    if (eng::Animator* a = e->m_animator.get()) a->setBool("Protect", up);
}

void HarriScript::onUpdate() {
    if (EnemyScript* e = enemy_.get()) attack.update(*e, e->plr.get());
}

void HarriScript::remapReferences(const eng::CloneMap& map) { map.remap(shield); }

}  // namespace rs
