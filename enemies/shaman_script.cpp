/*
 * Runs a plain timer that raises onShootRequested, whose handler drops a shot at a random point;
 * the hero's distance and death play no part.
 */
#include "enemies/shaman_script.h"

#include "enemies/enemy_script.h"
#include "enemies/run_links.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace rs {

// Does not call the base onCreate, which would add an aimed shot to the same signal.
void ShamanScript::onCreate() {
    eng::Ref<ShamanScript> self(this);
    onShootRequested += [self] {
        if (ShamanScript* s = self.get()) s->Shoot();
    };
    if (!enemyScript) enemyScript = sceneObject().getComponent<EnemyScript>();
    if (!player) player = runPlayer();
}

void ShamanScript::onUpdate() {
    const EnemyScript* e = enemyScript.get();
    if ((e && e->isDead) || shootManually) return;
    timer += world().time().deltaTime;
    if (timer < m_cadency) return;
    // Starts again from zero, so a long frame gives one shot and the excess time is lost.
    timer = 0;
    if (EnemyScript* me = enemyScript.get()) me->OnAttack();
    onShootRequested();
}

eng::SceneObject* ShamanScript::Shoot() {
    eng::Random& rng = world().random().gameplay;
    const float x = rng.range(-kDropHalfWidth, kDropHalfWidth);
    const float y = rng.range(kDropMinY, kDropMaxY);
    eng::SceneObject* shot = createShot({x, y, 0}, 0);
    if (shot) onShoot(*shot);
    return shot;
}

}  // namespace rs
