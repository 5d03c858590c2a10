/*
 * Gives graph steps their shared base: a link to the owning graph, through which entity, world and
 * frame time are reached, and a lock flag that signals its changes.
 */
#include "stageworld/behaviour/entity_behaviour.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "stageworld/behaviour/entity_behaviour_graph.h"

namespace sw {

// The graph link, lock and subscribers start at their defaults, so a clone needs its own Setup
// before it can reach an entity.
EntityBehaviour::EntityBehaviour(const EntityBehaviour& o)
    : name(o.name), enabled(o.enabled), m_controlSelf(o.m_controlSelf) {}

void EntityBehaviour::Setup(EntityBehaviourGraph& graph, int index) {
    m_graph = &graph;
    m_graphIndex = index;
}

eng::SceneObject* EntityBehaviour::entity() const { return m_graph ? m_graph->entity() : nullptr; }

eng::World* EntityBehaviour::world() const {
    eng::SceneObject* e = entity();
    return e ? &e->world() : nullptr;
}

float EntityBehaviour::deltaTime() const {
    eng::World* w = world();
    return w ? w->time().deltaTime : 0.0f;
}

void EntityBehaviour::setLocked(bool value) {
    if (m_locked == value) return;
    m_locked = value;
    onLockChanged(m_graphIndex, value);
}

// Null steps are kept as null, so positions match the source.
EntityBehaviourSequence::EntityBehaviourSequence(const EntityBehaviourSequence& o) : EntityBehaviourT(o) {
    steps.reserve(o.steps.size());
    for (const auto& s : o.steps) steps.push_back(s ? s->clone() : nullptr);
}

}  // namespace sw
