#pragma once
// One step of a behaviour graph: a small piece of an entity's conduct (move,
// follow, play an animated action, attack through a shooter, spawn). The graph
// owns its behaviours and copies them with itself, so a behaviour never serves
// two live graphs at once.
#include <memory>
#include <string>

#include "engine/core/signal.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace sw {

class EntityBehaviourGraph;

class EntityBehaviour {
public:
    EntityBehaviour() = default;
    EntityBehaviour(const EntityBehaviour& o);
    EntityBehaviour& operator=(const EntityBehaviour&) = delete;
    virtual ~EntityBehaviour() = default;
    virtual std::unique_ptr<EntityBehaviour> clone() const = 0;

    std::string name = "Behaviour";
    bool enabled = true;  // read by the area behaviour
    // (graph index, locked), raised only when `locked` really changes.
    eng::Signal<int, bool> onLockChanged;

    virtual void Begin() {}
    virtual void Tick() {}
    virtual void End() {}
    virtual void Setup(EntityBehaviourGraph& graph, int index);

    EntityBehaviourGraph* graph() const { return m_graph; }
    int graphIndex() const { return m_graphIndex; }
    eng::SceneObject* entity() const;
    bool controlSelf() const { return m_controlSelf; }
    void setControlSelf(bool c) { m_controlSelf = c; }
    bool locked() const { return m_locked; }
    void setLocked(bool value);

protected:
    eng::World* world() const;
    float deltaTime() const;

    EntityBehaviourGraph* m_graph = nullptr;
    int m_graphIndex = -1;
    bool m_controlSelf = false;
    bool m_locked = false;
};

// Derive through this so clone() is generated.
template <class Derived, class Base = EntityBehaviour>
class EntityBehaviourT : public Base {
public:
    std::unique_ptr<EntityBehaviour> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// A container of steps for authoring; it does nothing by itself.
class EntityBehaviourSequence : public EntityBehaviourT<EntityBehaviourSequence> {
public:
    EntityBehaviourSequence() = default;
    EntityBehaviourSequence(const EntityBehaviourSequence& o);
    std::vector<std::unique_ptr<EntityBehaviour>> steps;
};

}  // namespace sw
