/*
 * Runs the countdown shared by the shield and the magnet. Activate starts it and calls show,
 * onUpdate counts down in world time and flags the last stretch, and End hides the effect and
 * leaves a short-lived one behind. The subclasses supply only show and their own references.
 */
#include "stageworld/player/player_shield.h"

#include "engine/anim/animator.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/shell/game_assets.h"

namespace sw {

void TimedPlayerEffect::remapReferences(const eng::CloneMap& map) { map.remap(m_animator); }

void TimedPlayerEffect::Activate(float duration) {
    m_timer = duration;
    m_dying = false;
    if (eng::Animator* a = m_animator.get()) a->setBool("Dying", false);
    // Activating again while active restarts the timer without a second show(true).
    if (!m_active) show(true);
    m_active = duration > 0;
    // A duration of zero or less switches off here, without the end effect that End creates.
    if (!m_active) show(false);
}

void TimedPlayerEffect::End() {
    if (!m_active) return;
    m_active = false;
    m_dying = false;
    if (eng::Animator* a = m_animator.get()) a->setBool("Dying", false);
    show(false);
    if (eng::SceneObject* fx = GameAssets::find(world(), m_deathFX)) {
        eng::SceneObject& e = world().instantiate(*fx, transform().position(), eng::Quat{}, EntitiesParents::fx());
        world().destroy(e, 1);
    }
}

void TimedPlayerEffect::onUpdate() {
    if (!m_active) return;
    m_timer -= world().time().deltaTime;
    // With the default of 3, a 10 second effect starts dying after 7; one of 3 seconds or less
    // does so on its first update.
    if (!m_dying && m_timer <= m_deathAnimDuration) {
        m_dying = true;
        if (eng::Animator* a = m_animator.get()) a->setBool("Dying", true);
    }
    if (m_timer < 0) End();
}

void PlayerShield::remapReferences(const eng::CloneMap& map) {
    TimedPlayerEffect::remapReferences(map);
    map.remap(m_shieldActivated);
}

void PlayerShield::show(bool on) {
    if (eng::SceneObject* o = m_shieldActivated.get()) o->setActive(on);
}

void PlayerMagnet::remapReferences(const eng::CloneMap& map) {
    TimedPlayerEffect::remapReferences(map);
    for (auto& o : m_activatedObjects) map.remap(o);
    map.remap(m_collider);
}

void PlayerMagnet::show(bool on) {
    for (auto& r : m_activatedObjects)
        if (eng::SceneObject* o = r.get()) o->setActive(on);
    if (eng::CircleCollider2D* c = m_collider.get()) c->radius = on ? m_maxRadius : m_minRadius;
}

}  // namespace sw
