/*
 * Runs the helpers that fight beside a boss. The manager rolls about once a second and keeps a
 * handle for each side; a drone reports its end from onDestroy, which frees its side and restarts
 * the time that feeds the chance. When the manager goes, it takes its remaining drones along. In
 * each class m_dying lets Die act only once, and the onCreate and onDestroy overrides must call
 * BossObject's, which hold the signal subscriptions.
 */
#include "stageworld/enemies/boss_drones.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/physics/body2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"
#include "engine/tween/transform_tweens.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/enemies/a_boss.h"
#include "stageworld/enemies/cannons.h"
#include "stageworld/enemies/enemy_kinds.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/application_manager.h"

namespace sw {

// ------------------------------------------------------------ drone manager

bool BossDroneManager::rollSucceeds(float chance, int alive, int r) {
    // Two drones are the limit, and a second one needs a chance of at least 50. A chance of 60
    // wins on rolls 0 to 59.
    if (alive >= 2) return false;
    if (alive == 1 && chance < 50) return false;
    return chance > float(r);
}

int BossDroneManager::dronesAlive() const { return (m_leftDrone ? 1 : 0) + (m_rightDrone ? 1 : 0); }

void BossDroneManager::onCreate() {
    BossObject::onCreate();
    const ApplicationManager* app = ApplicationManager::instance();
    // Level 4 gives 5. With the cap of 33 the three parts of the chance weigh about the same, and
    // together reach at most about 99.3.
    m_stageDifficulty = std::min(33, (app ? app->datas().level() : 0) + 1);
}

void BossDroneManager::onUpdate() {
    const ABoss* boss = owner();
    if (!boss || m_dying) return;
    const float dt = world().time().deltaTime;
    // A boss at a quarter of its life gives 25. With difficulty 5 and 10 seconds since the last
    // drone fell the chance is 40, enough for a first drone but not for a second.
    m_bossHealth = (1 - boss->HealthPercent()) * 100 / 3;
    m_timeSinceLastDroneKilled = std::min(33.0f, m_timeSinceLastDroneKilled + dt);
    m_timeSinceLastChance += dt;
    if (m_timeSinceLastChance > 1) {
        m_timeSinceLastChance = 0;
        roll();
    }
}

void BossDroneManager::roll() {
    eng::Random& random = world().random().gameplay;
    if (!rollSucceeds(chanceValue(), dronesAlive(), random.range(0, 100))) return;
    // With both sides free, rolls 0 to 50 choose the left. Otherwise exactly one side is free, as
    // rollSucceeds refuses when two are out.
    if (!m_leftDrone && !m_rightDrone) spawn(random.range(0, 100) <= 50);
    else spawn(!m_leftDrone);
}

void BossDroneManager::spawn(bool left) {
    eng::SceneObject* t = GameAssets::find(world(), m_dronePrefab);
    ABoss* boss = owner();
    if (!t || !boss) return;
    const eng::Vec3 at{left ? -kSideX : kSideX, kSpawnY, 0};
    eng::SceneObject& o = world().instantiate(*t, at, eng::Quat{}, EntitiesParents::enemies());
    BossDrone* drone = o.getComponent<BossDrone>();
    if (!drone) return;
    (left ? m_leftDrone : m_rightDrone) = drone;
    ++m_spawned;
    drone->Setup(boss->sceneObject(), *this);
}

// Zeroing the time takes up to 33 points off the chance, so a replacement is less likely straight
// after a loss.
void BossDroneManager::DroneDied(BossDrone& drone) {
    m_timeSinceLastDroneKilled = 0;
    if (m_leftDrone.get() == &drone) m_leftDrone = nullptr;
    if (m_rightDrone.get() == &drone) m_rightDrone = nullptr;
}

void BossDroneManager::Die() {
    if (m_dying) return;
    m_dying = true;
    // The drones hear of it from onDestroy, a second later, unless the boss's own death has
    // reached them first.
    world().destroy(sceneObject(), 1);
}

void BossDroneManager::onDestroy() {
    BossObject::onDestroy();
    // Each drone hears it once; the handles go first so none reports back here.
    eng::Ref<BossDrone> drones[2] = {m_leftDrone, m_rightDrone};
    m_leftDrone = m_rightDrone = nullptr;
    for (auto& d : drones)
        if (BossDrone* drone = d.get()) drone->ManagerDied();
}

// -------------------------------------------------------------------- drone

void BossDrone::onCreate() {
    BossObject::onCreate();
    rigidbody = sceneObject().getComponent<eng::Body2D>();
    shooterEnemy = sceneObject().getComponent<ShooterEnemy>();
    // A drone shot down goes by its enemy's death.
    if (ShooterEnemy* s = shooterEnemy.get()) {
        eng::Ref<BossDrone> self(this);
        s->onDiedLocal += [self] {
            // Marks the drone as dying without calling Die, since AEnemy::OnDied already schedules
            // the destruction of this same object.
            if (self) self->m_dying = true;
        };
    }
}

void BossDrone::Setup(eng::SceneObject& ownerObject, BossDroneManager& manager) {
    // Has to come first: owner() is resolved here, and the target below is taken from it.
    BossObject::Setup(ownerObject);
    m_manager = &manager;
    ABoss* boss = owner();
    if (ShooterEnemy* s = shooterEnemy.get()) s->SetTarget(boss ? boss->target() : nullptr);
}

void BossDrone::onUpdate() {
    eng::Body2D* b = rigidbody.get();
    // Checked every frame, so a velocity set later is also cancelled below this height.
    if (b && transform().position().y < kStopY) b->velocity = {0, 0};
}

void BossDrone::Die() {
    if (m_dying) return;
    m_dying = true;
    if (eng::Animator* a = animator()) a->setTrigger("Die");
    world().destroy(sceneObject(), 1);
}

void BossDrone::onDestroy() {
    BossObject::onDestroy();
    if (BossDroneManager* m = m_manager.get()) m->DroneDied(*this);
}

// ----------------------------------------------------------------- valkyrie

void ValkyrieDrone::onCreate() {
    BossObject::onCreate();
    // Prefers the shooter found by the base class and looks among the children only if that is not
    // an EnemyBasicsCanon.
    canon = dynamic_cast<EnemyBasicsCanon*>(shooter());
    if (!canon) canon = sceneObject().getComponentInChildren<EnemyBasicsCanon>(true);
    if (eng::Animator* a = animator()) {
        eng::Ref<ValkyrieDrone> self(this);
        a->bindEvent("Animation_OnSpawnEnd", [self](const eng::AnimationEvent&) {
            if (self) self->Animation_OnSpawnEnd();
        });
    }
}

void ValkyrieDrone::onStart() {
    EnemyBasicsCanon* c = canon.get();
    if (!c) return;
    c->setEnabled(false);
    // onUpdate ticks the cannon itself to learn when a shot was fired; with autoTick on it would
    // be ticked twice a frame.
    c->autoTick = false;
    c->autoShoot = true;
    c->SetDelay(-0.5f * c->cadency());
    refreshCadency();
}

void ValkyrieDrone::refreshCadency() {
    eng::Animator* a = animator();
    const EnemyBasicsCanon* c = canon.get();
    if (!a || !c) return;
    const float cadency = c->cadency();
    // The animator gets shots per second: a cadency of 2 seconds becomes 0.5, and zero stays 0
    // instead of dividing.
    a->setFloat("Cadency", cadency > 0 ? 1 / cadency : 0);
}

void ValkyrieDrone::onUpdate() {
    if (EnemyBasicsCanon* c = canon.get())
        if (c->Tick()) refreshCadency();
}

void ValkyrieDrone::Animation_OnSpawnEnd() {
    if (m_dying) return;
    eng::Ref<ValkyrieDrone> self(this);
    eng::tween::moveY(transform(), kAttackY, kDiveTime).onComplete([self] {
        // The drone may die or vanish during the 0.6 second dive; without this test a dying one
        // would start attacking and get its cannon back.
        if (!self || self->m_dying) return;
        if (eng::Animator* a = self->animator()) a->setBool("Attack", true);
        if (EnemyBasicsCanon* c = self->canon.get()) c->setEnabled(true);
        self->m_attacking = true;
    });
}

void ValkyrieDrone::Die() {
    if (m_dying) return;
    m_dying = true;
    if (eng::Animator* a = animator()) a->setTrigger("die");
    if (EnemyBasicsCanon* c = canon.get()) c->setEnabled(false);
    m_attacking = false;
    world().destroy(sceneObject(), 1);
}

}  // namespace sw
