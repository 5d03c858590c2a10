/*
 * Handles what bomb-like enemies leave behind and how the blasts live and vanish. The OnDied
 * overrides ignore the time they are given: they spawn their effect first, then the bomb and
 * tunnel enemies pass on to AEnemy::OnDied with their own delay, while the boss bomb ends at once.
 * The spawned objects schedule their own destruction in onStart.
 */
#include "stageworld/enemies/bomb_kinds.h"

#include "engine/render/particle_system.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/enemies/cannons.h"
#include "stageworld/shell/application_manager.h"

namespace sw {

// Returns null when there is no application or template. The damager is handed to the Bomb here,
// right after the blast is created.
eng::SceneObject* spawnBombFX(eng::World& world, eng::Vec3 at, float radius, eng::SceneObject* damager) {
    const ApplicationManager* app = ApplicationManager::instance();
    eng::SceneObject* t = app ? GameAssets::find(world, app->assets().bombFXPrefab) : nullptr;
    if (!t) return nullptr;
    eng::SceneObject& fx = world.instantiate(*t, at, eng::Quat{}, EntitiesParents::fx());
    fx.transform().setLocalScale({radius, radius, radius});
    if (BombFX* b = fx.getComponent<BombFX>())
        if (Bomb* bomb = b->bomb.get()) bomb->damager = damager;
    return &fx;
}

void BombEnemy::OnDied(float) {
    spawnBombFX(world(), transform().position(), m_bombRadius, damager());
    AEnemy::OnDied(4);
}

void BossBombEnemy::onUpdate() {
    AEnemy::onUpdate();
    // The base update runs first and marks an enemy outside the field as dead, so the bomb can
    // only detonate at an altitude above m_distanceToDestroy.
    if (!isDead() && transform().position().y < m_altitudeToDetonate) {
        m_isDead = true;
        OnDied(2);
    }
}

void BossBombEnemy::OnDied(float) {
    // m_isDead cannot be the guard here, because setLife and onUpdate set it before they call
    // this.
    if (m_detonated) return;
    m_detonated = true;
    m_isDead = true;
    if (eng::SceneObject* t = GameAssets::find(world(), m_weaponPrefab)) {
        eng::SceneObject& w = world().instantiate(*t, transform().position(), eng::Quat{}, EntitiesParents::enemies());
        if (EnemyWeapon* weapon = w.getComponent<EnemyWeapon>()) {
            weapon->Setup(&sceneObject(), nullptr);
            weapon->Shoot();
        }
    }
    // No loot and no death sequence; the notice still goes out so counts stay right.
    raiseDeathNotices();
    world().destroy(sceneObject());
}

void TonnelEnemy::OnDied(float) {
    if (eng::SceneObject* t = GameAssets::find(world(), AoePrefab))
        world().instantiate(*t, transform().position(), eng::Quat{}, transform().parent());
    AEnemy::OnDied(4);
}

void BombFX::remapReferences(const eng::CloneMap& map) { map.remap(bomb); }

void BombFX::onStart() {
    world().destroy(sceneObject(), m_destructionDelay);
    if (Bomb* b = bomb.get()) b->transform().setLocalScale({0, 0, 1});
}

void BombFX::onUpdate() {
    if (m_time >= 1) return;
    // At a growth of 4 the full size is reached after 0.25 seconds; the clamp to exactly 1 lets
    // the test above end the work.
    m_time = std::min(1.0f, m_time + m_growth * world().time().deltaTime);
    if (Bomb* b = bomb.get()) b->transform().setLocalScale({m_time, m_time, 1});
}

void ExplosionTonnel::onStart() {
    // The blast is placed under the shared effects parent, so it does not depend on this object's
    // own one-second life.
    spawnBombFX(world(), transform().position(), m_bombRadius, nullptr);
    world().destroy(sceneObject(), 1);
}

void ExplosionFX::remapReferences(const eng::CloneMap& map) { map.remap(particles); }

void ExplosionFX::Configure(eng::Color color) {
    if (eng::ParticleSystem* p = particles.get()) p->main.startColor = color;
}

void ExplosionFX::onStart() { world().destroy(sceneObject(), m_destructionDelay); }

void DestoyAfterSpawn::onStart() {
    if (ACannon* c = sceneObject().getComponent<ACannon>()) c->Tick();
    world().destroy(sceneObject(), timerDestroy);
}

void DestoyAfterSpawn::onUpdate() {
    if (ACannon* c = sceneObject().getComponent<ACannon>()) c->Tick();
}

}  // namespace sw
