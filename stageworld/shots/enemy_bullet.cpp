/*
 * The base shot moves through its body's velocity, while the update step only ages it, tests the
 * limits and sorts the sprite. A pooled shot goes through OnAdmit, then Configure, then updates,
 * and Destroy asks the pool to take it back; an unpooled one is removed from the world.
 * m_destroyed guards the whole cycle, so a shot that has ended neither steps nor ends twice.
 */
#include "stageworld/shots/enemy_bullet.h"

#include <cmath>

#include "engine/physics/body2d.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/common/layers.h"
#include "stageworld/shell/game_assets.h"
#include "stageworld/shots/shot_pools.h"

namespace sw {

void EnemyBullet::remapReferences(const eng::CloneMap& map) {
    map.remap(m_playerTransform);
    map.remap(m_bulletShadow);
    map.remap(m_rigidbody);
    map.remap(m_sprite);
}

void EnemyBullet::onCreate() {
    if (!m_rigidbody) m_rigidbody = sceneObject().getComponent<eng::Body2D>();
    if (!m_sprite) m_sprite = sceneObject().getComponentInChildren<eng::SpriteRenderer>(true);
    if (eng::SpriteRenderer* s = m_sprite.get()) m_initialSortingOrder = s->sortingOrder();
    // Kept because Configure overwrites damages; OnAdmit restores this value, so scaling by the
    // caller starts from the template's damage again.
    m_baseDamages = damages;
    // A shadow that is already set is kept; otherwise one is made and drawn just behind the shot.
    if (!m_bulletShadow && !m_bulletShadowTemplate.empty())
        if (eng::SceneObject* t = GameAssets::find(world(), m_bulletShadowTemplate)) {
            // A child, so it follows the shot and goes with it.
            eng::SceneObject& shadow = world().instantiate(*t, &sceneObject().transform());
            shadow.transform().setLocalPosition({0, 0, 0});
            if (auto* r = shadow.getComponentInChildren<eng::SpriteRenderer>(true))
                r->setSortingOrder(m_initialSortingOrder - 1);
            m_bulletShadow = &shadow;
        }
}

eng::Body2D* EnemyBullet::rigidbody() const { return m_rigidbody.get(); }

eng::Vec2 EnemyBullet::velocity() const {
    const eng::Body2D* b = m_rigidbody.get();
    return b ? b->velocity : eng::Vec2{};
}

void EnemyBullet::setVelocity(eng::Vec2 v) {
    if (eng::Body2D* b = m_rigidbody.get()) b->velocity = v;
}

void EnemyBullet::Configure(float speed, float d, eng::Vec2 direction, eng::SceneObject* player) {
    setVelocity(direction.normalized() * speed);
    m_playerTransform = player;
    damages = d;
    m_destroyed = false;
}

void EnemyBullet::Destroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    if (pooled()) AskToDismiss();
    else world().destroy(sceneObject());
}

void EnemyBullet::CheckBottomDeath() {
    const eng::Vec3 p = transform().position();
    const float d = m_distanceToDestroy;
    // d is negative: -5 keeps the shot while x and y both lie between -5 and 5.
    if (p.y > -d || p.y < d || p.x < d || p.x > -d) Destroy();
}

void EnemyBullet::step(float dt) {
    m_age += dt;
    if (m_lifetime > 0 && m_age >= m_lifetime) {
        Destroy();
        return;
    }
    CheckBottomDeath();
    // CheckBottomDeath may just have ended the shot, so the flag is read again.
    if (m_destroyed || !m_updateOrder) return;
    // Lower shots are drawn in front: y = -1.5 adds 150 to the initial order.
    if (eng::SpriteRenderer* s = m_sprite.get())
        s->setSortingOrder(m_initialSortingOrder - int(std::lround(transform().position().y * 100)));
}

void EnemyBullet::onUpdate() {
    if (m_destroyed) return;
    step(world().time().deltaTime);
}

void EnemyBullet::onTriggerEnter(eng::Collider2D& other) {
    if (other.sceneObject().compareTag(eng::Tag(tags::kBulletDestroyer))) Destroy();
}

// State is reset before the object becomes active. The player and velocity are cleared here, so
// Configure has to come after admission.
void EnemyBullet::OnAdmit(float, float) {
    m_destroyed = false;
    m_age = 0;
    m_playerTransform = nullptr;
    damages = m_baseDamages;
    setVelocity({0, 0});
    resetKind();
    sceneObject().setActive(true);
}

void EnemyBullet::OnDismiss() {
    // Set here too, since a dismissal need not come through Destroy.
    m_destroyed = true;
    setVelocity({0, 0});
    sceneObject().setActive(false);
}

EnemyBullet* spawnEnemyBullet(eng::World& world, const std::string& templateName, eng::Vec3 position, float zAngle) {
    eng::SceneObject* obj = nullptr;
    // When pools exist, a failed lookup there is final; direct instantiation serves only scenes
    // without pools. Either way the result is null if the object has no EnemyBullet.
    if (ShotPools* pools = ShotPools::instance()) {
        obj = pools->get(templateName);
        if (obj) {
            obj->transform().setPosition(position);
            obj->transform().setZAngle(zAngle);
        }
    } else if (eng::SceneObject* t = GameAssets::find(world, templateName)) {
        obj = &world.instantiate(*t, position, eng::Quat::euler({0, 0, zAngle}), EntitiesParents::bullets());
    }
    return obj ? obj->getComponent<EnemyBullet>() : nullptr;
}

}  // namespace sw
