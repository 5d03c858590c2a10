/*
 * Decides when the small enemies attack. The melee enemy plays its attack animation once, when the
 * player comes near. The shooter plays its own on a timer, and the bullets come later, when events
 * in the clip call back into CreateBulletFront or CreateBulletAutoAim. Both check for death again,
 * as the enemy may die between the two.
 */
#include "stageworld/enemies/enemy_kinds.h"

#include "engine/anim/animator.h"
#include "engine/routine/task.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "stageworld/enemies/cannons.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/shots/enemy_bullet.h"

namespace sw {

void BasicEnemy::onUpdate() {
    AEnemy::onUpdate();
    if (m_alreadyAttacked || isDead()) return;
    const Player* p = target();
    if (!p) return;
    const eng::Vec3 d = p->transform().position() - transform().position();
    // Compares squares to spare a root: a reach of 1.4 means a squared distance below 1.96.
    if (eng::Vec2{d.x, d.y}.sqrMagnitude() < attackDist * attackDist) {
        m_alreadyAttacked = true;
        PlayAttackAnimation();
    }
}

void ShooterEnemy::remapReferences(const eng::CloneMap& map) {
    AEnemy::remapReferences(map);
    map.remap(m_cannon);
}

void ShooterEnemy::onCreate() {
    AEnemy::onCreate();
    if (eng::Animator* a = m_animator.get()) {
        // The handlers hold a Ref and test it, so an event arriving after the enemy is gone does
        // nothing.
        eng::Ref<ShooterEnemy> self(this);
        a->bindEvent("CreateBulletFront", [self](const eng::AnimationEvent&) {
            if (self) self->CreateBulletFront();
        });
        a->bindEvent("CreateBulletAutoAim", [self](const eng::AnimationEvent&) {
            if (self) self->CreateBulletAutoAim();
        });
    }
}

void ShooterEnemy::onStart() {
    AEnemy::onStart();
    if (ACannon* c = m_cannon.get())
        if (Player* p = target()) c->Setup(&sceneObject(), &p->sceneObject());
}

void ShooterEnemy::onUpdate() {
    AEnemy::onUpdate();
    if (isDead()) return;
    if (m_shootDeltatime > m_cadency) {
        // Reset even if the player is too high to be shot at, so that chance is lost and a full
        // cadence passes before the next.
        m_shootDeltatime = 0;
        const Player* p = target();
        if (p && p->transform().position().y < transform().position().y + 0.1f) {
            ++m_attacks;
            PlayAttackAnimation();
        }
    }
    m_shootDeltatime += world().time().deltaTime;
}

void ShooterEnemy::CreateBulletFront() {
    const ApplicationManager* a = ApplicationManager::instance();
    if (!a || isDead()) return;
    const eng::Vec3 at = transform().position() + eng::Vec3{0, -m_bulletOffset, 0};
    if (EnemyBullet* b = spawnEnemyBullet(world(), a->assets().enemyBulletPrefab, at, 0))
        b->Configure(m_shootVelocity, m_damages * float(a->datas().level() + 1), {0, -1}, nullptr);
}

void ShooterEnemy::CreateBulletAutoAim() {
    if (!isDead()) startRoutine(autoAimBurst());
}

eng::Task ShooterEnemy::autoAimBurst() {
    // The length is counted in frame time; the cannon's own cadence decides how many shots fit
    // into it.
    for (float i = 0; i < 1.49f; i += world().time().deltaTime) {
        const Player* p = target();
        if (!p || p->transform().position().y > transform().position().y - 0.4f) co_await eng::nextFrame();
        if (ACannon* c = m_cannon.get()) c->Tick();
        co_await eng::endOfFrame();
    }
}

}  // namespace sw
