/*
 * Ties steps of a behaviour graph to animation events. Setup finds the dispatcher and animator and
 * must come before Begin, which binds a callback to a dispatcher slot, fires the animation
 * parameter and, in the kinds that wait for the action to finish, locks the graph. Events then
 * count up to loops, and finishAction releases the lock. The instance and attack kinds also create
 * objects from named templates, with ObjectPlacement deciding where they go. End unbinds the slot
 * again.
 */
#include "stageworld/behaviour/entity_animated_behaviours.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "stageworld/behaviour/animator_event_dispatcher.h"
#include "stageworld/behaviour/entity_behaviour_graph.h"
#include "stageworld/behaviour/socket.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/enemies/a_enemy.h"
#include "stageworld/enemies/a_shooter.h"
#include "stageworld/enemies/boss_object.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/game_assets.h"

namespace sw {

// ------------------------------------------------------------------ action

void EntityAnimatedActionBehaviour::Setup(EntityBehaviourGraph& graph, int index) {
    EntityBehaviour::Setup(graph, index);
    m_dispatcher = nullptr;
    m_animator = nullptr;
    m_parameterType.reset();
    eng::SceneObject* e = entity();
    // The dispatcher belongs on the animated body; one on the entity itself serves too.
    AnimatorEventDispatcher* d = e ? e->getComponentInChildren<AnimatorEventDispatcher>(true) : nullptr;
    if (!d) return;
    m_dispatcher = d;
    m_animator = d->sceneObject().getComponent<eng::Animator>();
    if (eng::Animator* a = m_animator.get()) m_parameterType = a->parameterType(animationTriggerName);
}

AnimatorEventDispatcher* EntityAnimatedActionBehaviour::dispatcher() const { return m_dispatcher.get(); }
eng::Animator* EntityAnimatedActionBehaviour::animator() const { return m_animator.get(); }

// The lambda calls the virtual onAnimationEvent, so derived kinds get their own handling. It
// captures this, and End unbinds by actionEventIndex, so that index must stay the same from Begin
// to End.
void EntityAnimatedActionBehaviour::bindEvent() {
    if (AnimatorEventDispatcher* d = m_dispatcher.get()) d->Bind(actionEventIndex, [this] { onAnimationEvent(); });
}

void EntityAnimatedActionBehaviour::Begin() {
    m_currentLoop = 0;
    bindEvent();
    startAnimation();
}

// A parameter whose type was not found is fired as a trigger. On a replay setLocked ignores the
// repeat, so the graph counts one lock however many loops play.
void EntityAnimatedActionBehaviour::startAnimation() {
    if (eng::Animator* a = m_animator.get()) {
        if (m_parameterType == eng::ParamType::Bool) a->setBool(animationTriggerName, true);
        else a->setTrigger(animationTriggerName);
    }
    setLocked(true);
    eng::Log::info("LOCKED");
}

void EntityAnimatedActionBehaviour::finishAction() {
    if (eng::Animator* a = m_animator.get())
        if (m_parameterType == eng::ParamType::Bool) a->setBool(animationTriggerName, false);
    // Next comes before the unlock: if the following step is another behaviour that locks, the
    // graph's count goes 1, 2, 1 and stays locked across the handover.
    if (m_controlSelf && m_graph && m_graph->isSequence()) m_graph->Next();
    setLocked(false);
    eng::Log::info("UNLOCKED");
}

// With loops at 3, events 1 and 2 fall short and event 3 finishes. A bool stays true in between,
// while a trigger has to be fired again after each early event.
void EntityAnimatedActionBehaviour::onAnimationEvent() {
    ++m_currentLoop;
    if (m_currentLoop >= loops) finishAction();
    else if (m_parameterType != eng::ParamType::Bool) startAnimation();
}

void EntityAnimatedActionBehaviour::End() {
    m_currentLoop = 0;
    if (AnimatorEventDispatcher* d = m_dispatcher.get()) d->Unbind(actionEventIndex);
}

// --------------------------------------------------------------- placement

eng::SceneObject* ObjectPlacement::resolveParent(eng::SceneObject& entity, const std::string& templateName) const {
    if (isWorld()) {
        // Kept in the enemies' group so a cleared run takes it along.
        eng::SceneObject& p = entity.world().create(templateName + "_parent", EntitiesParents::enemies());
        p.transform().setPosition({0, 0, 0});
        return &p;
    }
    if (Socket* s = Socket::find(entity, canonSocket)) return &s->sceneObject();
    return &entity;
}

// The Position attachment uses the parent's place at this moment and puts the copy in the enemies'
// group, so it does not follow the socket afterwards. A null parent also falls back to that group.
eng::SceneObject* ObjectPlacement::create(eng::World& world, const eng::SceneObject& prefab,
                                          eng::SceneObject* parent) const {
    if (!parent) return &world.instantiate(prefab, EntitiesParents::enemies());
    if (isWorld()) return &world.instantiate(prefab, &parent->transform());
    if (socketAttachment == Attachment::Parent) return &world.instantiate(prefab, &parent->transform());
    return &world.instantiate(prefab, parent->transform().position(), eng::Quat{}, EntitiesParents::enemies());
}

// ---------------------------------------------------------------- instance

void EntityAnimationInstanceBase::Setup(EntityBehaviourGraph& graph, int index) {
    EntityAnimatedActionBehaviour::Setup(graph, index);
    eng::SceneObject* e = entity();
    // Resolved once per Setup, so with the world socket the copies made afterwards share one
    // parent object.
    m_canonParent = e ? placement.resolveParent(*e, objectPrefab) : nullptr;
}

// Without a trigger name there is no event to wait for, so nothing is bound and the graph is not
// locked.
void EntityAnimationInstanceBase::Begin() {
    if (animationTriggerName.empty()) {
        createObject();
        return;
    }
    EntityAnimatedActionBehaviour::Begin();
}

void EntityAnimationInstanceBase::End() {
    EntityAnimatedActionBehaviour::End();
    // When the object stays, m_objectInstance stays too, so if a looping sequence comes round
    // again, an event creates nothing while that reference holds.
    if (!destroyOnEnd) return;
    if (eng::SceneObject* o = m_objectInstance.get()) o->world().destroy(*o);
    m_objectInstance = nullptr;
}

eng::SceneObject* EntityAnimationInstanceBase::createObject() {
    eng::World* w = world();
    if (!w) return nullptr;
    eng::SceneObject* prefab = GameAssets::find(*w, objectPrefab);
    if (!prefab) {
        eng::Log::warn("EntityAnimationInstance - no template '" + objectPrefab + "'");
        return nullptr;
    }
    eng::SceneObject* copy = placement.create(*w, *prefab, m_canonParent.get());
    if (!copy) return nullptr;
    m_objectInstance = copy;
    configureCopy(*copy);
    return copy;
}

void EntityAnimationInstanceBase::configureCopy(eng::SceneObject& copy) {
    if (BossObject* b = copy.getComponent<BossObject>())
        if (eng::SceneObject* e = entity()) b->Setup(*e);
}

eng::SceneObject* EntityAnimationInstanceBase::objectInstance() {
    if (eng::SceneObject* o = m_objectInstance.get()) return o;
    return createObject();
}

void EntityAnimationInstanceBase::onAnimationEvent() {
    EntityAnimatedActionBehaviour::onAnimationEvent();
    // Checked on each event, not just the last: with loops at 3 the object appears at the first
    // event.
    if (!m_objectInstance) createObject();
}

void EntityAnimatedShooter::configureCopy(eng::SceneObject& copy) {
    EntityAnimationInstanceBase::configureCopy(copy);
    // A shooter aims at the entity's target.
    if (AShooter* s = copy.getComponent<AShooter>()) {
        eng::SceneObject* e = entity();
        AEnemy* enemy = e ? e->getComponent<AEnemy>() : nullptr;
        Player* p = enemy ? enemy->target() : nullptr;
        s->Setup(e, p ? &p->sceneObject() : nullptr);
    }
}

// Repeats the base steps without startAnimation, whose lock this kind's event handler would never
// release.
void EntityAnimatedSpawnBehaviour::Begin() {
    if (animationTriggerName.empty()) {
        createObject();
        return;
    }
    m_currentLoop = 0;
    bindEvent();
    if (eng::Animator* a = m_animator.get()) {
        if (m_parameterType == eng::ParamType::Bool) a->setBool(animationTriggerName, true);
        else a->setTrigger(animationTriggerName);
    }
}

// m_objectInstance moves on to the newest copy. The count covers copies made by events, not the
// one Begin makes when there is no trigger name.
void EntityAnimatedSpawnBehaviour::onAnimationEvent() {
    if (createObject()) ++m_spawned;
}

// ------------------------------------------------------------------ attack

void EntityAnimatedAttackBehaviour::Setup(EntityBehaviourGraph& graph, int index) {
    EntityAnimatedActionBehaviour::Setup(graph, index);
    eng::SceneObject* e = entity();
    m_enemy = e ? e->getComponent<AEnemy>() : nullptr;
    m_canonParent = e ? placement.resolveParent(*e, canonPrefab) : nullptr;
}

AShooter* EntityAnimatedAttackBehaviour::shooter() const { return dynamic_cast<AShooter*>(m_canonInstance.get()); }

void EntityAnimatedAttackBehaviour::Begin() {
    m_currentLoop = 0;
    bindEvent();
    eng::World* w = world();
    if (eng::SceneObject* prefab = w ? GameAssets::find(*w, canonPrefab) : nullptr) {
        eng::SceneObject* copy = placement.create(*w, *prefab, m_canonParent.get());
        AShooter* s = copy ? copy->getComponent<AShooter>() : nullptr;
        m_canonInstance = s;
        if (s) {
            Player* p = m_enemy ? m_enemy->target() : nullptr;
            s->Setup(entity(), p ? &p->sceneObject() : nullptr);
        }
    } else if (!canonPrefab.empty()) {
        eng::Log::warn("EntityAnimatedAttackBehaviour - no shooter template '" + canonPrefab + "'");
    }
    startAnimation();
}

void EntityAnimatedAttackBehaviour::onAnimationEvent() {
    // Fire before counting: finishAction may step the sequence on, and End then destroys the
    // shooter.
    if (AShooter* s = shooter()) {
        if (!s->enabled()) s->setEnabled(true);
        s->Shoot();
    }
    ++m_currentLoop;
    if (m_currentLoop < loops) startAnimation();
    else finishAction();
}

void EntityAnimatedAttackBehaviour::Tick() {
    // The loop count is not reset here, so once it has reached loops, a restarted animation
    // finishes at its first event. With loops at 2, plays finish at counts 2, 3, 4 and so on.
    if (AShooter* s = shooter())
        if (s->Tick()) startAnimation();
}

void EntityAnimatedAttackBehaviour::End() {
    eng::Log::info(name + " behaviour end");
    m_currentLoop = 0;
    if (AnimatorEventDispatcher* d = m_dispatcher.get()) d->Unbind(actionEventIndex);
    // Only the shooter's object goes; m_canonParent is kept for the next Begin.
    if (AShooter* s = shooter()) s->world().destroy(s->sceneObject());
    m_canonInstance = nullptr;
}

}  // namespace sw
