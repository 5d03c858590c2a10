/*
 * Moves an entity a little each Tick by writing its transform, with steps scaled by frame time and
 * the enemy component's speed, or 1 when there is none. Following and avoiding need the enemy's
 * target and stand still without one; wandering does not. The area behaviour adds no motion but
 * clamps the position the others have produced.
 */
#include "stageworld/behaviour/entity_move_behaviours.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/physics/body2d.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"
#include "stageworld/behaviour/entity_behaviour_graph.h"
#include "stageworld/enemies/a_enemy.h"
#include "stageworld/player/player.h"

namespace sw {

void EntityMoveBehaviour::Setup(EntityBehaviourGraph& graph, int index) {
    EntityBehaviour::Setup(graph, index);
    eng::SceneObject* e = entity();
    m_rigidBody = e ? e->getComponent<eng::Body2D>() : nullptr;
    m_controller = m_rigidBody ? EController::RigidBody : EController::Transform;
}

eng::Vec3 EntityMoveBehaviour::position() const {
    eng::SceneObject* e = entity();
    return e ? e->transform().position() : eng::Vec3{};
}

void EntityMoveBehaviour::moveTo(eng::Vec3 p) {
    if (eng::SceneObject* e = entity()) e->transform().setPosition(p);
}

void EntityMoveBehaviour::moveBy(eng::Vec3 d) { moveTo(position() + d); }

AEnemy* EntityMoveBehaviour::enemy() const {
    eng::SceneObject* e = entity();
    return e ? e->getComponent<AEnemy>() : nullptr;
}

float EntityMoveBehaviour::enemySpeed() const {
    AEnemy* a = enemy();
    return a ? a->m_speed : 1.0f;
}

eng::SceneObject* EntityMoveBehaviour::targetObject() const {
    AEnemy* a = enemy();
    Player* p = a ? a->target() : nullptr;
    return p ? &p->sceneObject() : nullptr;
}

void EntityFollowBehaviour::Tick() {
    eng::SceneObject* t = targetObject();
    if (!t) return;
    const float dt = deltaTime();
    const float speed = enemySpeed();
    // The step is a share of the remaining gap, so the entity slows as it closes in. With a gap of
    // 4, multiplier 1, speed 2 and a 0.02 s frame, it moves 4 * 0.02 * 2 = 0.16.
    eng::Vec3 d = t->transform().position() - position();
    d.x *= speedMultiplier.x * dt * speed;
    d.y *= speedMultiplier.y * dt * speed;
    d.z = 0;
    moveBy(d);
}

void EntityMoveRandomBehaviour::Setup(EntityBehaviourGraph& graph, int index) {
    EntityMoveBehaviour::Setup(graph, index);
    m_direction = {};
}

void EntityMoveRandomBehaviour::Tick() {
    const float dt = deltaTime();
    m_decisionTimer += dt;
    if (m_decisionTimer >= decisionTime) {
        // Subtracting keeps the overshoot: at a decision time of 2, a timer of 2.01 restarts from
        // 0.01, so decisions do not drift. Until the first one the direction is zero and the
        // entity stays put.
        m_decisionTimer -= decisionTime;
        eng::Random& r = world()->random().gameplay;
        float x = r.range(-1.0f, 1.0f);
        float y = r.range(-1.0f, 1.0f);
        m_direction = {x, y, 0};
    }
    moveBy(m_direction * (enemySpeed() * speedMultiplier * dt));
}

// In a cluster, behaviours tick in list order, so this one must come after the movers to correct
// their steps in the same frame.
void EntityMoveInAreaBehaviour::Tick() {
    if (!enabled) return;
    eng::Vec3 p = position();
    p.x = eng::mathf::clamp(p.x, minPos.x, maxPos.x);
    p.y = eng::mathf::clamp(p.y, minPos.y, maxPos.y);
    p.z = 0;
    moveTo(p);
}

void EntityAvoidBehaviour::Setup(EntityBehaviourGraph& graph, int index) {
    EntityMoveBehaviour::Setup(graph, index);
    eng::SceneObject* e = entity();
    m_collider = e ? e->getComponentInChildren<eng::Collider2D>(true) : nullptr;
    m_areaBehaviour = graph.GetBehaviour<EntityMoveInAreaBehaviour>();
}

void EntityAvoidBehaviour::Tick() {
    eng::SceneObject* t = targetObject();
    eng::Collider2D* c = m_collider.get();
    if (!t) return;
    eng::Rect bounds = c ? c->bounds() : eng::Rect{position().x, position().y, 0, 0};
    const float cx = bounds.center().x;
    const float dx = t->transform().position().x - cx;
    // The distance is measured from the collider's edge: with minDistance 1 and a width of 0.8 the
    // limit is 1.4 from the centre. Without a collider the width is 0 and minDistance alone
    // counts.
    const float limit = minDistance + bounds.width / 2;
    if (std::fabs(dx) <= limit)
        moveBy({-eng::mathf::sign(dx) * speedMultiplier * enemySpeed() * deltaTime(), 0, 0});
}

}  // namespace sw
