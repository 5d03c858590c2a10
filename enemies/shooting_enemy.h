#pragma once
// The generic shooter beside an enemy: every `m_cadency` seconds, once the
// hero is within `attackDist` and at least a little below it, it fires the
// "Attack" trigger and asks for a shot (by default one aimed at the hero).
// Kinds override ShootPlayer; bosses switch it to manual and use it as a gun.
#include "enemies/hero.h"
#include "engine/core/signal.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace rs {

class EnemyScript;

class ShootingEnemy : public eng::ComponentT<ShootingEnemy> {
public:
    static constexpr float kMinHeightAbovePlayer = 0.4f;

    const eng::SceneObject* enemyBullet = nullptr;  // shot template
    float m_cadency = 1;  // seconds between attacks
    float attackDist = 1.4f;
    float bulletSpeed = 3;
    eng::Ref<eng::SceneObject> shootingPosition;  // muzzle, optional
    eng::Ref<PlayerScript> player;
    eng::Ref<EnemyScript> enemyScript;
    eng::Signal<eng::SceneObject&> onShoot;  // each shot created
    eng::Signal<> onShootRequested;
    float timer = 0;
    bool shootManually = false;

    void onCreate() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

    virtual void ShootPlayer();
    virtual void ShootTransform(const eng::Transform& from, const eng::Transform& to);
    // A shot at startPos flying along `direction`, turned to face it; null
    // without a template or a shot parent.
    virtual eng::SceneObject* Shoot(eng::Vec3 startPos, eng::Vec3 direction);

    // The hero is near enough and below: fires "Attack" and the request.
    bool TryAttack();
    // Neither the enemy nor the hero is dead.
    bool CanShoot() const;

protected:
    // A copy of the shot template under the enemy-shot parent, turned by zAngle.
    eng::SceneObject* createShot(eng::Vec3 at, float zAngle);
    // Gives every enemy shot of the tree that velocity.
    static void setVelocity(eng::SceneObject& shot, eng::Vec2 velocity);
};

}  // namespace rs
