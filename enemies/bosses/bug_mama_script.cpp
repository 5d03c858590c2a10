/*
 * Spawns one child near each brood point when the animator raises DeployChildreen. The children
 * come from the run's enemy manager, so without a manager or a child prefab the event does
 * nothing.
 */
#include "enemies/bosses/bug_mama_script.h"

#include "enemies/enemy_script.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/run_links.h"
#include "engine/anim/animator.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace rs {

void BugMamaScript::onCreate() {
    eng::Animator* a = sceneObject().getComponent<eng::Animator>();
    if (!a) return;
    eng::Ref<BugMamaScript> self(this);
    a->bindEvent("DeployChildreen", [self](const eng::AnimationEvent&) {
        if (BugMamaScript* m = self.get()) m->DeployChildreen();
    });
}

void BugMamaScript::DeployChildreen() {
    // A clip can still raise its event after death, and a dead mother must not hatch more young.
    if (const EnemyScript* own = sceneObject().getComponent<EnemyScript>(); own && own->isDead) return;
    // The manager is looked up on first use and kept; the run's own link is tried before a search
    // of the world.
    if (!enemyManager) enemyManager = runEnemyManager();
    if (!enemyManager) enemyManager = world().findFirst<NewEnemyManager>();
    NewEnemyManager* m = enemyManager.get();
    if (!m || !childPrefab) return;
    eng::Random& rng = world().random().gameplay;
    for (const auto& ref : childreenPositions) {
        const eng::SceneObject* spot = ref.get();
        if (!spot) continue;
        const eng::Vec3 p = spot->transform().position();
        // A point at x = 1 gives a child between 0.8 and 1.2; y gets its own draw.
        const float x = p.x + rng.range(-kScatter, kScatter);
        const float y = p.y + rng.range(-kScatter, kScatter);
        EnemyScript* child = m->SpawnNormalEnemy(childPrefab, x, y);
        // One failed spawn skips that child alone.
        if (!child) continue;
        child->Squash(1, 1);
        // Young that hatch together should not wiggle in step.
        if (eng::Animator* a = child->m_animator.get(); a && a->layerCount() > 0)
            a->play(a->currentState(0), 0, world().random().visual.value());
    }
}

void BugMamaScript::remapReferences(const eng::CloneMap& map) {
    for (auto& p : childreenPositions) map.remap(p);
}

}  // namespace rs
