#pragma once
// An enemy's shot: a body with a straight velocity, a damage, an optional
// shadow and lifetime. It leaves the field's square, touches a shot
// destroyer, runs out of time or is taken by the player, and then goes back
// to its pool. Kinds move in their own ways on top of the base step.
#include <string>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "stageworld/common/pooled_object.h"

namespace eng {
class Body2D;
class Collider2D;
class SpriteRenderer;
}  // namespace eng

namespace sw {

class EnemyBullet : public eng::ComponentT<EnemyBullet, PooledObject> {
public:
    eng::Ref<eng::SceneObject> m_playerTransform;
    float damages = 1;
    bool m_updateOrder = true;
    bool m_persist = false;  // the player's contact does not remove it
    int m_initialSortingOrder = 0;
    float m_distanceToDestroy = -5;
    float m_lifetime = 0;  // seconds; 0: no limit
    std::string m_bulletShadowTemplate;
    eng::Ref<eng::SceneObject> m_bulletShadow;
    eng::Ref<eng::Body2D> m_rigidbody;
    eng::Ref<eng::SpriteRenderer> m_sprite;

    void Configure(float speed, float damages, eng::Vec2 direction, eng::SceneObject* player);
    // Off the field (back to its pool, or removed when it has none).
    void Destroy();
    bool destroyed() const { return m_destroyed; }
    eng::Body2D* rigidbody() const;
    eng::Vec2 velocity() const;
    void setVelocity(eng::Vec2 v);
    float age() const { return m_age; }

    virtual void CheckBottomDeath();
    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Collider2D& other) override;
    void OnAdmit(float objectIndex, float objectsCount) override;
    void OnDismiss() override;
    void remapReferences(const eng::CloneMap& map) override;

protected:
    // The per-frame step; kinds run the base step first.
    virtual void step(float dt);
    // Back to the state of a fresh shot (a pooled shot is used again).
    virtual void resetKind() {}
    bool m_destroyed = false;
    float m_age = 0;
    float m_baseDamages = 1;  // the template's, for a pooled shot used again
};

// Shots by template, taken from pools kept in the play scene's shots group
// (made inside it when the scene has none).
EnemyBullet* spawnEnemyBullet(eng::World& world, const std::string& templateName, eng::Vec3 position, float zAngle);

}  // namespace sw
