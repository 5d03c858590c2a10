/*
 * Ties a boss's helper to the signals of bosses and the player, which are shared by all of them.
 * onCreate subscribes and onDestroy unsubscribes, so a derived class that overrides either must
 * call this one. Setup supplies the owner afterwards; until then the helper ignores boss deaths.
 */
#include "stageworld/enemies/boss_object.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "stageworld/behaviour/lifetime.h"
#include "stageworld/enemies/a_boss.h"
#include "stageworld/enemies/a_shooter.h"
#include "stageworld/player/player.h"

namespace sw {

ABoss* BossObject::owner() const { return m_owner.get(); }
eng::Animator* BossObject::animator() const { return m_animator.get(); }
AShooter* BossObject::shooter() const { return dynamic_cast<AShooter*>(m_shooter.get()); }

void BossObject::Setup(eng::SceneObject& ownerObject) { m_owner = ownerObject.getComponent<ABoss>(); }

void BossObject::onCreate() {
    eng::Ref<BossObject> self(this);
    m_diedId = ABoss::onBossDied().add([self](ABoss& boss) {
        // The signal reports every boss, so the owner is compared. The phase and pattern handlers
        // below pass on whatever is raised, without that check.
        if (self && self->owner() == &boss) self->Boss_OnDied();
    });
    m_phaseBeginId = ABoss::onPhaseBegin().add([self](int p) {
        if (self) self->Boss_OnPhaseBegin(p);
    });
    m_phaseEndId = ABoss::onPhaseEnd().add([self](int p) {
        if (self) self->Boss_OnPhaseEnd(p);
    });
    m_patternBeginId = ABoss::onPatternBegin().add([self](int p, int q) {
        if (self) self->Boss_OnPatternBegin(p, q);
    });
    m_patternEndId = ABoss::onPatternEnd().add([self](int p, int q) {
        if (self) self->Boss_OnPatternEnd(p, q);
    });
    m_playerDiedId = Player::onDied().add([self](Player& p) {
        if (self) self->onPlayerDied(p);
    });
    m_subscribed = true;
    m_animator = sceneObject().getComponent<eng::Animator>();
    // Falls back to the children when the object itself carries no animator.
    if (!m_animator) m_animator = sceneObject().getComponentInChildren<eng::Animator>(true);
    m_shooter = sceneObject().getComponent<AShooter>();
    if (Lifetime* l = sceneObject().getComponent<Lifetime>())
        m_lifetimeId = l->onLifeTimeEnd.add([self] {
            if (self) self->Die();
        });
}

void BossObject::onDestroy() {
    // The ids are only meaningful after onCreate has run.
    if (!m_subscribed) return;
    ABoss::onBossDied().remove(m_diedId);
    ABoss::onPhaseBegin().remove(m_phaseBeginId);
    ABoss::onPhaseEnd().remove(m_phaseEndId);
    ABoss::onPatternBegin().remove(m_patternBeginId);
    ABoss::onPatternEnd().remove(m_patternEndId);
    Player::onDied().remove(m_playerDiedId);
    if (Lifetime* l = sceneObject().getComponent<Lifetime>()) l->onLifeTimeEnd.remove(m_lifetimeId);
    m_subscribed = false;
}

void BossObject::onPlayerDied(Player&) {
    // Switched before Die, so the death animation does not depend on the game's time scale.
    if (eng::Animator* a = animator()) a->updateMode = eng::Animator::UpdateMode::Unscaled;
    ABoss* b = owner();
    // A boss that is already dead has sent its own notice through Boss_OnDied, and a helper
    // without an owner is left running.
    if (b && !b->isDead()) Die();
}

}  // namespace sw
