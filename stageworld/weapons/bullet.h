#pragma once
// The player's shot: taken from its cannon's pool, flown straight, it hurts
// the first live enemy it touches (three times as hard under the power
// drink, with the other look), bursts, and goes back to its pool.
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "stageworld/common/pooled_object.h"

namespace eng {
class Body2D;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;
}  // namespace eng

namespace sw {

class Player;

class Bullet : public eng::ComponentT<Bullet, PooledObject> {
public:
    float damages = 1;
    const eng::Sprite* m_defaultSprite = nullptr;
    const eng::Sprite* m_alternateSprite = nullptr;
    eng::Ref<eng::ParticleSystem> m_defaultImpact, m_alternateImpact;
    eng::Ref<eng::SpriteRenderer> m_renderer;
    eng::Ref<eng::Body2D> m_rigidbody;
    eng::Ref<eng::Collider2D> m_collider;

    virtual void Setup(float damages, eng::SceneObject* owner);
    void Shoot(eng::Vec2 direction, float speed);
    void Shoot(eng::Vec2 velocity);
    void Dismiss() { AskToDismiss(); }
    // Plays the burst; with `thenDismiss` the shot goes back once it has
    // played. False when the shot has no burst.
    bool PlayImpactFX(bool thenDismiss);

    bool destroyed() const { return m_destroyed; }
    void setDestroyed(bool d);
    bool poweredUp() const { return m_poweredUp; }
    eng::SceneObject* owner() const { return m_owner.get(); }

    void OnAdmit(float objectIndex, float objectsCount) override;
    void OnDismiss() override;
    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Collider2D& other) override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Ref<eng::SceneObject> m_owner;
    eng::Ref<Player> m_player;
    eng::Ref<eng::ParticleSystem> m_impact;
    bool m_destroyed = false;
    bool m_poweredUp = false;
    float m_dismissIn = -1;  // seconds until a played burst sends the shot back
};

class ExplosiveBullet : public eng::ComponentT<ExplosiveBullet, Bullet> {
public:
    void Setup(float d, eng::SceneObject* owner) override { Bullet::Setup(d, owner); }
};

// Grows a sphere trigger that sweeps the enemies' shots off the field, then goes.
class BulletClearer : public eng::ComponentT<BulletClearer> {
public:
    eng::Ref<eng::Collider2D> m_collider;
    void onCreate() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace sw
