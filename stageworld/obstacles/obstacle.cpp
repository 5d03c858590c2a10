/*
 * Releases a timed list of charging objects and drives each one's charge. Obstacle walks its
 * entries in a routine, placing a template on a lane and waiting before the next, then destroys
 * itself. SubObstacle shows its warning, waits, leaves the warning behind and sets off downwards,
 * removing both once far below the field.
 */
#include "stageworld/obstacles/obstacle.h"

#include "engine/anim/animator.h"
#include "engine/physics/body2d.h"
#include "engine/routine/task.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/obstacles/movers.h"
#include "stageworld/shell/game_assets.h"

namespace sw {

void Obstacle::Configure(float speedMultiplier, bool mirror, eng::SceneObject* target) {
    m_speedMultiplier = speedMultiplier;
    m_mirror = mirror;
    m_target = target;
}

int Obstacle::laneOf(const SubObstacleParams& p) {
    if (p.randomPosition) return world().random().gameplay.range(0, 5);
    // Mirroring swaps lanes around the middle: 1 becomes 3 and 2 stays. Random lanes, 0 to 4, skip
    // this.
    return m_mirror ? 4 - p.position : p.position;
}

void Obstacle::onStart() { startRoutine(run()); }

eng::Task Obstacle::run() {
    for (size_t i = 0; i < m_subObstaclesParams.size() && !m_destroyed; ++i) {
        const SubObstacleParams& p = m_subObstaclesParams[i];
        EntitiesParents* parents = EntitiesParents::instance();
        const int lane = laneOf(p);
        eng::SceneObject* t = GameAssets::find(world(), p.objectToSpawn);
        // An entry without a template or a spawn point releases nothing, but its wait still runs,
        // so later entries keep their timing.
        if (t && parents && lane >= 0 && lane < int(parents->spawns.size()) && parents->spawns[size_t(lane)]) {
            const eng::Vec3 at = parents->spawns[size_t(lane)]->transform().position();
            eng::SceneObject& o = world().instantiate(*t, at, eng::Quat{}, EntitiesParents::enemies());
            // Speeds are positive here; the released object negates y when it sets off. An entry
            // at 10 with a multiplier of 1.5 charges at 15.
            if (SubObstacle* s = o.getComponent<SubObstacle>()) s->m_speed = {0, p.speed * m_speedMultiplier};
            if (FollowTarget* f = o.getComponent<FollowTarget>()) f->target = m_target;
            ++m_released;
        }
        if (p.timeBeforeNext > 0) co_await eng::seconds(p.timeBeforeNext);
    }
    // The flag is set by onDestroy, so an obstacle removed during a wait is not destroyed again.
    if (!m_destroyed) world().destroy(sceneObject());
}

void SubObstacle::remapReferences(const eng::CloneMap& map) { map.remap(m_warningObject); }

void SubObstacle::onStart() { startRoutine(run()); }

eng::Task SubObstacle::run() {
    if (eng::SceneObject* w = m_warningObject.get()) w->setActive(true);
    co_await eng::seconds(m_timeBeforeStart);
    // The warning stays where it was shown.
    if (eng::SceneObject* w = m_warningObject.get()) w->transform().setParent(transform().parent(), true);
    // The body gets its velocity only after the warning time has passed.
    if (auto* b = sceneObject().getComponent<eng::Body2D>()) b->velocity = {m_speed.x, -m_speed.y};
    m_started = true;
}

void SubObstacle::onUpdate() {
    const float y = transform().position().y;
    if (y < 0)
        if (eng::SceneObject* w = m_warningObject.get())
            if (auto* a = w->getComponentInChildren<eng::Animator>(true)) a->setTrigger("Out");
    if (y < -20) {
        // The warning has been moved out of this object's hierarchy and would outlive it, so it is
        // destroyed separately.
        if (eng::SceneObject* w = m_warningObject.get()) world().destroy(*w);
        world().destroy(sceneObject());
    }
}

}  // namespace sw
