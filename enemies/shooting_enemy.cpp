/*
 * Each update counts towards the next attack while enemy and hero live. Once the cadence is
 * reached, TryAttack checks range and height, then raises onShootRequested instead of shooting
 * itself. The handler bound in onCreate answers with ShootPlayer, which passes through
 * ShootTransform and Shoot to a pooled shot, so replacing that signal's handlers changes when
 * shots leave without touching the timing here.
 */
#include "enemies/shooting_enemy.h"

#include <vector>

#include "enemies/feedback.h"
#include "enemies/enemy_bullet_script.h"
#include "enemies/enemy_script.h"
#include "enemies/enemy_shot_pool.h"
#include "enemies/run_links.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "map/parents.h"

namespace rs {

void ShootingEnemy::onCreate() {
    eng::Ref<ShootingEnemy> self(this);
    // The handler holds a Ref and tests it, so a request that arrives after the shooter is gone
    // does nothing.
    onShootRequested += [self] {
        if (ShootingEnemy* s = self.get()) s->ShootPlayer();
    };
    if (!enemyScript) enemyScript = sceneObject().getComponent<EnemyScript>();
    if (!player) player = runPlayer();
}

bool ShootingEnemy::CanShoot() const {
    const EnemyScript* e = enemyScript.get();
    const PlayerScript* p = player.get();
    return !(e && e->isDead) && !(p && p->isDead);
}

void ShootingEnemy::onUpdate() {
    if (!CanShoot() || shootManually) return;
    timer += world().time().deltaTime;
    // The timer restarts only after an attack. With a cadence of 1 and the hero out of reach until
    // 2.5, the attack comes on the first update in range, and the extra 1.5 is dropped.
    if (timer >= m_cadency && TryAttack()) timer = 0;
}

bool ShootingEnemy::TryAttack() {
    const PlayerScript* p = player.get();
    if (!p) return false;
    const eng::Vec3 me = transform().position();
    const eng::Vec3 hero = p->transform().position();
    if ((hero.xy() - me.xy()).sqrMagnitude() >= attackDist * attackDist) return false;
    // With the hero at y 0, a shooter at 0.3 is refused and one at 0.5 may attack.
    if (me.y - kMinHeightAbovePlayer < hero.y) return false;
    if (EnemyScript* e = enemyScript.get()) e->OnAttack();
    onShootRequested();
    return true;
}

void ShootingEnemy::ShootPlayer() {
    const PlayerScript* p = player.get();
    if (!p) return;
    const eng::SceneObject* muzzle = shootingPosition.get();
    ShootTransform(muzzle ? muzzle->transform() : transform(), p->transform());
}

void ShootingEnemy::ShootTransform(const eng::Transform& from, const eng::Transform& to) {
    Shoot(from.position(), to.position() - from.position());
}

eng::SceneObject* ShootingEnemy::Shoot(eng::Vec3 startPos, eng::Vec3 direction) {
    SoundManager::PlaySound(SFXType::Fireballs);
    const eng::Vec2 dir = direction.xy().normalized();
    // The template points down unturned: a direction of (0, -1) has angle -90, which gives a turn
    // of 0.
    eng::SceneObject* shot = createShot(startPos, eng::mathf::angleOf(dir) + 90);
    if (!shot) return nullptr;
    // The velocity is set before onShoot, so a handler sees a moving shot and may still change it.
    setVelocity(*shot, dir * bulletSpeed);
    onShoot(*shot);
    return shot;
}

eng::SceneObject* ShootingEnemy::createShot(eng::Vec3 at, float zAngle) {
    Parents* parents = Parents::instance.get();
    if (!enemyBullet || !parents || !parents->enemyBullets) return nullptr;
    return &TakeEnemyShot(world(), *enemyBullet, {at.x, at.y, 0}, eng::Quat::euler({0, 0, zAngle}),
                          parents->enemyBullets);
}

void ShootingEnemy::setVelocity(eng::SceneObject& shot, eng::Vec2 velocity) {
    static std::vector<EnemyBulletScript*> scripts;  // reused: shots are frequent
    scripts.clear();
    shot.getComponentsInChildren(scripts, true);
    for (EnemyBulletScript* b : scripts) b->velocity = velocity;
}

void ShootingEnemy::remapReferences(const eng::CloneMap& map) {
    map.remap(shootingPosition);
    map.remap(enemyScript);
}

}  // namespace rs
