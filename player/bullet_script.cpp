/*
 * Moves a shot, turns its trigger contacts into damage and impact effects, and signals its end
 * once per activation. onEnable arms the shot, updates move it, and onTriggerEnter leads either
 * straight to End or to a hit on an enemy, whose effect comes from a named pool set up on first
 * need. Disposal is left to the OnDestroy callbacks, since End itself neither hides nor destroys
 * the object.
 */
#include "player/bullet_script.h"

#include "core/app.h"
#include "engine/math/mathf.h"
#include "engine/physics/body2d.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tag.h"
#include "engine/scene/world.h"
#include "player/bullet_fx_script.h"
#include "player/enemy.h"
#include "util/simple_pool_helper.h"
#include "util/sound_manager.h"

namespace rs {
namespace {

const eng::Tag kBulletDestroyer("BulletDestroyer");
const eng::Tag kPlayerKiller("PlayerKiller");
const eng::Tag kEnemy("Enemy");

// The enemy a collider belongs to: its body's, else its own object's or the nearest parent's.
EnemyScript* enemyOf(eng::Collider2D& collider) {
    if (eng::Body2D* body = collider.attachedBody())
        if (EnemyScript* e = body->sceneObject().getComponent<EnemyScript>()) return e;
    return collider.sceneObject().getComponentInParent<EnemyScript>();
}

}  // namespace

void BulletScript::StartStep() { SoundManager::PlaySound(playSfxOnStart, transform().position().xy()); }

// Arms a reused shot again: with ended_ still set it would ignore contacts, and it would spare the
// enemy it last hurt.
void BulletScript::onEnable() {
    lastDamagedEnemy.reset();
    ended_ = false;
}

void BulletScript::End() {
    if (ended_) return;
    // Set before the callbacks run, so a callback that calls End again returns at once.
    ended_ = true;
    OnDestroy(*this);
}

float BulletScript::GetDamage() const {
    // This mode leaves out weaponDamage and damageMul. In the other, 1 + 4 with a factor of 1.5
    // gives 7.5.
    if (baseHealthBasedDamage) {
        const App* app = App::instance.get();
        return baseHealthDamageMul * (app ? app->GetCurrentBaseHealth() : 0.0f);
    }
    return (defaultDamage + weaponDamage) * damageMul;
}

void BulletScript::moveByVelocity() {
    const float dt = world().time().deltaTime;
    eng::Vec3 p = transform().position();
    p.x += bulletVel.x * dt * bulletSpeedMul;
    p.y += bulletVel.y * dt * bulletSpeedMul;
    p.z = 0;
    transform().setPosition(p);
}

void BulletScript::UpdateMovement() { moveByVelocity(); }

void BulletScript::faceAlong(eng::Vec2 direction) {
    // Straight up is an angle of 90 and so a rotation of 0. A zero vector has no direction and
    // keeps the old rotation.
    if (direction.sqrMagnitude() > 0) transform().setZAngle(eng::mathf::angleOf(direction) - 90);
}

void BulletScript::onTriggerEnter(eng::Collider2D& other) {
    if (ended_ || !sceneObject().activeInHierarchy()) return;
    const eng::SceneObject& o = other.sceneObject();
    if (o.compareTag(kBulletDestroyer) || o.compareTag(kPlayerKiller)) {
        End();
        return;
    }
    if (!o.compareTag(kEnemy)) return;
    EnemyScript* enemy = enemyOf(other);
    if (!enemy || enemy->isDead || lastDamagedEnemy == enemy) return;
    if (enemy->TakeDamage(GetDamage())) {
        if (slowEnemyOnHit) enemy->SlowEnemy(kFrostSlowSeconds);
        // When TakeDamage returns false the enemy is not remembered, so a later contact tries
        // again.
        lastDamagedEnemy = enemy;
    }
    // Neither hurt nor stopped by it: the shot passes on.
    if (!enemy->damageable && !enemy->destroyBulletsOnNonDamageable) return;
    SpawnFx();
    SoundManager::PlaySound(playSfxOnHit, transform().position().xy());
    if (destroyOnEnemyDamage) End();
}

void BulletScript::InitFxPool(std::string_view name) {
    SimplePool<BulletFxScript>& pool = SimplePoolHelper::GetPool<BulletFxScript>(world(), name);
    SimplePool<BulletFxScript>* home = &pool;
    pool.OnPush = [](BulletFxScript* fx) {
        if (fx) fx->sceneObject().setActive(false);
    };
    pool.OnPop = [home](BulletFxScript* fx) {
        if (!fx) return;
        fx->sceneObject().setActive(true);
        fx->PlayFromPool(*home);
    };
    // The factory holds the template, not this shot, so it still works after the shot is gone.
    eng::Ref<BulletFxScript> prefab = fxPrefab;
    pool.CreateFunction = [prefab](BulletFxScript*) -> BulletFxScript* {
        BulletFxScript* p = prefab.get();
        if (!p) return nullptr;
        return p->world().instantiate(p->sceneObject()).getComponent<BulletFxScript>();
    };
    pool.Populate(prefab.get(), kPrewarmedFx);  // hits come in bursts when a volley meets a wave
}

void BulletScript::SpawnFx() {
    BulletFxScript* prefab = fxPrefab.get();
    if (!prefab) return;
    const std::string& name = prefab->specialPoolName.empty() ? defaultFxPoolName : prefab->specialPoolName;
    // Shots that share a pool name also share the template of whichever shot set the pool up.
    if (!SimplePoolHelper::HasPool<BulletFxScript>(world(), name)) InitFxPool(name);
    BulletFxScript* fx = SimplePoolHelper::Pop<BulletFxScript>(world(), name);
    if (!fx) return;
    fx->transform().setParent(transform().parent());
    fx->transform().setPosition(transform().position());
}

}  // namespace rs
