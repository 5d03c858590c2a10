#pragma once
// Behaviours that move their entity: follow the target sideways, wander,
// stay inside an area, keep away from the target. They move through the
// entity's transform (a body here is kinematic, so moving its object is
// moving it) on scaled time, at the speed of the entity's enemy component.
#include "engine/math/vec.h"
#include "engine/scene/object.h"
#include "stageworld/behaviour/entity_behaviour.h"

namespace eng {
class Body2D;
class Collider2D;
class SceneObject;
}  // namespace eng

namespace sw {

class AEnemy;

class EntityMoveBehaviour : public EntityBehaviour {
public:
    enum class EController { Transform = 0, RigidBody = 1 };

    void Setup(EntityBehaviourGraph& graph, int index) override;
    EController controller() const { return m_controller; }

protected:
    eng::Vec3 position() const;
    void moveBy(eng::Vec3 d);
    void moveTo(eng::Vec3 p);
    AEnemy* enemy() const;
    float enemySpeed() const;
    // The enemy's target (the player), or null.
    eng::SceneObject* targetObject() const;

    EController m_controller = EController::Transform;
    eng::Ref<eng::Body2D> m_rigidBody;
};

class EntityFollowBehaviour : public EntityBehaviourT<EntityFollowBehaviour, EntityMoveBehaviour> {
public:
    eng::Vec2 speedMultiplier{1, 0};  // (1, 0): sideways only
    void Tick() override;
};

class EntityMoveRandomBehaviour : public EntityBehaviourT<EntityMoveRandomBehaviour, EntityMoveBehaviour> {
public:
    float decisionTime = 2;
    float speedMultiplier = 1;
    void Setup(EntityBehaviourGraph& graph, int index) override;
    void Begin() override { m_decisionTimer = 0; }
    void Tick() override;
    eng::Vec3 direction() const { return m_direction; }

private:
    eng::Vec3 m_direction;
    float m_decisionTimer = 0;
};

class EntityMoveInAreaBehaviour : public EntityBehaviourT<EntityMoveInAreaBehaviour, EntityMoveBehaviour> {
public:
    eng::Vec2 minPos{-2.5f, 0};
    eng::Vec2 maxPos{2.5f, 2};
    void Tick() override;
};

class EntityAvoidBehaviour : public EntityBehaviourT<EntityAvoidBehaviour, EntityMoveBehaviour> {
public:
    float speedMultiplier = 1;
    float minDistance = 1;
    void Setup(EntityBehaviourGraph& graph, int index) override;
    void Tick() override;

private:
    eng::Ref<eng::Collider2D> m_collider;
    EntityMoveInAreaBehaviour* m_areaBehaviour = nullptr;
};

}  // namespace sw
