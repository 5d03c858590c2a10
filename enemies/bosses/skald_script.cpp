/*
 * A routine fires the attack trigger every timePerBuff seconds until the enemy is dead or gone,
 * while the per-frame update separately copies the animator's state onto the aura object. The two
 * meet only in the animator, so the aura follows the state that is playing, not the trigger.
 */
#include "enemies/bosses/skald_script.h"

#include "enemies/enemy_script.h"
#include "engine/anim/animator.h"
#include "engine/routine/task.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"

namespace rs {

void SkaldScript::onCreate() {
    if (!enemyScript) enemyScript = sceneObject().getComponent<EnemyScript>();
}

void SkaldScript::onStart() { startRoutine(sing()); }

eng::Task SkaldScript::sing() {
    while (EnemyScript* e = enemyScript.get()) {
        if (e->isDead) co_return;
        if (eng::Animator* a = e->m_animator.get()) a->setTrigger("Attack");
        co_await eng::seconds(timePerBuff);
    }
}

void SkaldScript::onUpdate() {
    eng::SceneObject* aura = buffObject.get();
    const EnemyScript* e = enemyScript.get();
    if (!aura || !e) return;
    const eng::Animator* a = e->m_animator.get();
    const bool singing = a && a->isInState(kSongLayer, kSongState);
    // Acts only on a change. Without an animator singing is false, which turns the aura off.
    if (aura->activeSelf() != singing) aura->setActive(singing);
}

void SkaldScript::remapReferences(const eng::CloneMap& map) {
    map.remap(buffObject);
    map.remap(enemyScript);
}

}  // namespace rs
