#pragma once
// Behaviours timed by the entity's animation: each fires an animation
// parameter and holds a lock on its graph until the clip's event (through the
// dispatcher on the animated body) says the action has landed.
//  - action: plays `loops` times, then unlocks;
//  - instance: also creates one object (a boss object, a shooter) when the
//    action lands, or at once when it has no animation;
//  - spawn: creates a copy on every event and holds no lock (it never ends by
//    itself, so a lock would keep its pattern forever);
//  - attack: creates a shooter, fires it on each event, and starts the
//    animation again whenever the shooter's own cadence says so.
#include <optional>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "stageworld/behaviour/entity_behaviour.h"

namespace eng {
class Animator;
class SceneObject;
class Transform;
}  // namespace eng

namespace sw {

class AnimatorEventDispatcher;
class AShooter;
class AEnemy;

class EntityAnimatedActionBehaviour : public EntityBehaviourT<EntityAnimatedActionBehaviour> {
public:
    std::string animationTriggerName;
    int actionEventIndex = 0;
    int loops = 1;

    void Setup(EntityBehaviourGraph& graph, int index) override;
    void Begin() override;
    void End() override;

    int currentLoop() const { return m_currentLoop; }
    AnimatorEventDispatcher* dispatcher() const;
    eng::Animator* animator() const;

protected:
    virtual void onAnimationEvent();
    void bindEvent();
    void startAnimation();
    void finishAction();

    eng::Ref<eng::Animator> m_animator;
    eng::Ref<AnimatorEventDispatcher> m_dispatcher;
    int m_currentLoop = 0;
    std::optional<eng::ParamType> m_parameterType;
};

// Where created objects go: a socket of the entity, the entity itself, or
// (socket "world") a parent of their own in the enemies' group.
struct ObjectPlacement {
    enum class Attachment { Parent = 0, Position = 1 };
    std::string canonSocket;
    Attachment socketAttachment = Attachment::Parent;

    // The parent found for `entity`, creating the "world" one named after `templateName`.
    eng::SceneObject* resolveParent(eng::SceneObject& entity, const std::string& templateName) const;
    eng::SceneObject* create(eng::World& world, const eng::SceneObject& prefab, eng::SceneObject* parent) const;
    bool isWorld() const { return canonSocket == "world"; }
};

// Creates one object of a template: `objectPrefab` names it.
class EntityAnimationInstanceBase : public EntityAnimatedActionBehaviour {
public:
    ObjectPlacement placement;
    std::string objectPrefab;
    // The created object goes when the behaviour ends (a shooter made for one
    // pattern); by default it stays, as a boss object does.
    bool destroyOnEnd = false;

    void Setup(EntityBehaviourGraph& graph, int index) override;
    void Begin() override;
    void End() override;
    // The created object, made now if there is none.
    eng::SceneObject* objectInstance();
    bool hasInstance() const { return bool(m_objectInstance); }

protected:
    void onAnimationEvent() override;
    eng::SceneObject* createObject();
    virtual void configureCopy(eng::SceneObject& copy);

    eng::Ref<eng::SceneObject> m_objectInstance;
    eng::Ref<eng::SceneObject> m_canonParent;
};

class EntityAnimatedSpawn : public EntityBehaviourT<EntityAnimatedSpawn, EntityAnimationInstanceBase> {};

class EntityAnimatedShooter : public EntityBehaviourT<EntityAnimatedShooter, EntityAnimationInstanceBase> {
protected:
    void configureCopy(eng::SceneObject& copy) override;
};

class EntityAnimatedSpawnBehaviour : public EntityBehaviourT<EntityAnimatedSpawnBehaviour, EntityAnimationInstanceBase> {
public:
    void Begin() override;
    void Tick() override {}
    int spawned() const { return m_spawned; }

protected:
    void onAnimationEvent() override;

private:
    int m_spawned = 0;
};

class EntityAnimatedAttackBehaviour : public EntityBehaviourT<EntityAnimatedAttackBehaviour, EntityAnimatedActionBehaviour> {
public:
    std::string canonPrefab;  // AShooter template
    ObjectPlacement placement;

    void Setup(EntityBehaviourGraph& graph, int index) override;
    void Begin() override;
    void Tick() override;
    void End() override;
    AShooter* shooter() const;

protected:
    void onAnimationEvent() override;  // the attack lands

private:
    eng::Ref<AEnemy> m_enemy;
    eng::Ref<eng::Component> m_canonInstance;
    eng::Ref<eng::SceneObject> m_canonParent;
};

}  // namespace sw
