/*
 * Runs a pooled shot from launch to return. Setup fixes its damage, owner and look, Shoot gives it
 * a velocity, and a trigger contact hurts an enemy and starts the burst. While the burst plays the
 * object stays active but hidden, with its collider off, until onUpdate's countdown hands it back.
 * BulletClearer is separate: it widens its circle over time and then destroys its object.
 */
#include "stageworld/weapons/bullet.h"

#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "stageworld/common/layers.h"
#include "stageworld/enemies/a_enemy.h"
#include "stageworld/player/player.h"

namespace sw {

void Bullet::remapReferences(const eng::CloneMap& map) {
    map.remap(m_defaultImpact);
    map.remap(m_alternateImpact);
    map.remap(m_renderer);
    map.remap(m_rigidbody);
    map.remap(m_collider);
}

void Bullet::onCreate() {
    if (!m_rigidbody) m_rigidbody = sceneObject().getComponent<eng::Body2D>();
    if (!m_renderer) m_renderer = sceneObject().getComponentInChildren<eng::SpriteRenderer>(true);
    if (!m_collider) m_collider = sceneObject().getComponent<eng::Collider2D>();
    if (!m_defaultSprite && m_renderer) m_defaultSprite = m_renderer->sprite();
}

void Bullet::Setup(float d, eng::SceneObject* owner) {
    m_owner = owner;
    damages = d;
    setDestroyed(false);
    if (!m_player && owner) m_player = owner->getComponent<Player>();
    // Settles the look for this flight; the damage multiplier is read again at the hit.
    m_poweredUp = m_player && m_player->damageMultiplier() > 1;
    if (eng::SpriteRenderer* r = m_renderer.get())
        r->setSprite(m_poweredUp && m_alternateSprite ? m_alternateSprite : m_defaultSprite);
    m_impact = m_poweredUp && m_alternateImpact ? m_alternateImpact : m_defaultImpact;
}

// Expects a unit direction: {0, 2} at speed 12 would fly at 24.
void Bullet::Shoot(eng::Vec2 direction, float speed) {
    transform().setUp({direction.x, direction.y, 0});
    if (eng::Body2D* b = m_rigidbody.get()) b->velocity = direction * speed;
}

// Here the vector carries the speed: {3, 4} flies at 5 and faces {0.6, 0.8}.
void Bullet::Shoot(eng::Vec2 velocity) {
    eng::Vec2 n = velocity.normalized();
    transform().setUp({n.x, n.y, 0});
    if (eng::Body2D* b = m_rigidbody.get()) b->velocity = velocity;
}

void Bullet::setDestroyed(bool d) {
    m_destroyed = d;
    if (eng::SpriteRenderer* r = m_renderer.get()) r->setColor(d ? eng::Color{1, 1, 1, 0} : eng::Color::white());
    if (eng::Collider2D* c = m_collider.get()) c->setEnabled(!d);
    if (d)
        if (eng::Body2D* b = m_rigidbody.get()) b->velocity = {0, 0};
}

bool Bullet::PlayImpactFX(bool thenDismiss) {
    eng::ParticleSystem* fx = m_impact ? m_impact.get() : m_defaultImpact.get();
    if (!m_defaultImpact || !fx) return false;
    fx->setBurst(0, 0, 10);
    fx->play();
    // Waits one particle lifetime, since dismissing at once would deactivate the object with its
    // burst.
    if (thenDismiss) m_dismissIn = fx->main.startLifetime;
    return true;
}

void Bullet::onUpdate() {
    // Negative means no countdown; a lifetime of 0 still passes and dismisses on the next update.
    if (m_dismissIn < 0) return;
    m_dismissIn -= world().time().deltaTime;
    if (m_dismissIn <= 0) {
        m_dismissIn = -1;
        Dismiss();
    }
}

void Bullet::onTriggerEnter(eng::Collider2D& other) {
    const eng::SceneObject& o = other.sceneObject();
    if (o.tag() == eng::Tag()) return;
    if (o.compareTag(eng::Tag(tags::kBulletDestroyer)) || o.compareTag(eng::Tag(tags::kPlayerKiller))) {
        setDestroyed(true);
        Dismiss();
        return;
    }
    // A shot touching two enemies at once hurts the first; the flag stops the second contact.
    if (!o.compareTag(eng::Tag(tags::kEnemy)) || m_destroyed) return;
    eng::Body2D* body = other.attachedBody();
    // The collider may sit on a child, so the enemy is sought on the body's object, or up the
    // parents when there is no body.
    AEnemy* enemy = body ? body->sceneObject().getComponent<AEnemy>() : o.getComponentInParent<AEnemy>();
    if (!enemy || enemy->isDead()) return;
    setDestroyed(true);
    const float multiplier = m_player ? m_player->damageMultiplier() : 1.0f;
    enemy->TakeDamages(damages * multiplier, m_owner.get());
    if (!PlayImpactFX(true)) Dismiss();
}

// Undoes the hidden state of the last flight and drops any countdown left over.
void Bullet::OnAdmit(float, float) {
    if (m_destroyed) setDestroyed(false);
    m_dismissIn = -1;
    sceneObject().setActive(true);
}

void Bullet::OnDismiss() {
    if (!m_destroyed) setDestroyed(true);
    m_dismissIn = -1;
    sceneObject().setActive(false);
}

void BulletClearer::remapReferences(const eng::CloneMap& map) { map.remap(m_collider); }

void BulletClearer::onCreate() {
    if (!m_collider) m_collider = sceneObject().getComponent<eng::CircleCollider2D>();
}

void BulletClearer::onUpdate() {
    auto* c = dynamic_cast<eng::CircleCollider2D*>(m_collider.get());
    if (!c) return;
    // Grows 3 units a second: from radius 2 it passes 20 after about 6 seconds.
    c->radius += 3 * world().time().deltaTime;
    if (c->radius > 20) world().destroy(sceneObject());
}

}  // namespace sw
