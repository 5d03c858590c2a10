#pragma once
// The component every enemy carries, boss or not: health and damage, the
// slow-down, moving down with the ground, the hit and freeze tints, the
// squash on hits, contact with the exit and with other enemies, and death
// with its notice. Kinds add small components beside it that decide when to
// attack. Bosses derive from it (ComponentT<Boss, EnemyScript>) and override
// the hooks, GetVelocity, OnDied, HitFlash and SlowEnemy.
#include <vector>

#include "enemies/hero.h"
#include "engine/core/signal.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace eng {
class Animator;
class Camera;
class Collider2D;
class SceneObject;
class SpriteRenderer;
}  // namespace eng

namespace rs {

class EnemyFXScript;

class EnemyScript : public eng::ComponentT<EnemyScript> {
public:
    static constexpr float kDestroyDelayAfterDeath = 4;
    static constexpr float kEntryMargin = 1.2f;      // hittable once this far inside the top of the view
    static constexpr float kHitSlowDown = 0.3f;      // speedMul lost per hit
    static constexpr float kRecoveryPerFrame = 0.3f;  // share of the gap to 1 regained per 1/60 s
    static constexpr float kSlowedAnimatorSpeed = 0.5f;
    static constexpr float kSquashInterval = 0.15f;  // seconds between two squashes
    static constexpr float kHitFlashIn = 0.05f;
    static constexpr float kHitFlashOut = 0.2f;
    static constexpr float kFreezeTintSeconds = 0.2f;
    static constexpr float kDriftClamp = 0.2f;
    static constexpr float kDeathShakeTime = 0.1f;
    static constexpr float kDeathShakeStrength = 0.075f;
    // The top of the view when there is no camera: a 720 x 1280 design at 100 px per unit.
    static constexpr float kFallbackViewTop = 6.4f;

    float speed = 4;
    float baseHealthRatio = 1;
    bool canDropPowerup = true;
    bool damageable = true;
    bool destroyBulletsOnNonDamageable = false;
    bool sendHitAnimTrigger = false;
    bool turnToPlayer = false;
    bool isChest = false;
    float turnToPlayerArea = 5;
    float turnToPlayerSpeed = 10;
    bool canFreeze = true;
    bool killOnPlayerTouch = false;
    bool damageOnTouch = true;
    bool damageEnemiesOnTouch = false;
    int enemiesTouchDamage = 10;
    float squeezeStrengthMul = 1;
    bool dropsMoney = true;
    bool dropsGems = false;
    eng::Ref<eng::SceneObject> body;  // squashes; its sprites are the tinted ones
    eng::Ref<EnemyFXScript> enemyFx;  // heal effect, optional
    std::vector<eng::Ref<eng::SpriteRenderer>> excludedSpritesFromTint;
    eng::Ref<eng::Animator> m_animator;     // own animator when not set
    const eng::SceneObject* deathFx = nullptr;  // template, optional
    float deathFxScale = 1;
    eng::Signal<EnemyScript&> OnTakeDamageAction;
    eng::Signal<EnemyScript&> OnDamageDeniedAction;
    eng::Signal<EnemyScript&> OnHealAction;
    eng::Signal<EnemyScript&> OnDeathAction;
    eng::Signal<EnemyScript&> OnReachedEndAction;
    eng::Vec2 direction{0, -1};
    float speedMul = 1;  // knock-back and slow-down
    eng::Vec2 speedAdd{0, 0};
    eng::Ref<PlayerScript> plr;
    bool pushBackOnHit = true;
    float maxHealth = 0;  // set when created
    float damageTakenMul = 1;
    float health = 0;
    bool isDead = false;
    bool canReceiveDamage = false;  // set once inside the view
    float slowdownTimeLeft = 0;
    bool moveWithMap = true;
    std::vector<eng::Ref<eng::SpriteRenderer>> tintedSpriteRenderers;
    eng::Color freezeColor{0, 0.8117647f, 1, 1};
    eng::Color currentFreezeColor = eng::Color::white();
    eng::Color currentHitColor{1, 0, 0, 0};  // alpha is the blend weight
    eng::Color lastCachedColor = eng::Color::white();
    eng::Sequence squeezeX, squeezeY;
    float lastTweenStartime = 1;  // seconds since the last squash started

    // Hooks: creation (health, animator, hero), first activation (Reset: the
    // first onEnable, inside the instantiate that made it, so nothing can hurt
    // it before its health is full), frame.
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Collider2D& other) override;
    void remapReferences(const eng::CloneMap& map) override;

    virtual void ApplyVelocity();
    virtual eng::Vec3 GetVelocity() const;
    bool TakeDamage(float damage) { return TakeDamage(damage, false); }
    // Forced damage ignores the entry gate and `damageable`. True when applied.
    virtual bool TakeDamage(float damage, bool force);
    virtual void Heal(float value);
    virtual void OnDied();
    virtual void OnTakeDamage();
    virtual void HitFlash(float intensity);
    virtual void SlowEnemy(float time);

    // Dies at once, without damage.
    void Die();
    // Fires the "Attack" trigger (animation events call it).
    void OnAttack();
    float GetHealthProgress() const;
    // Back to the first-activation state: alive, full health, full speed.
    void Reset();
    // Squashes `body`, at most once per kSquashInterval.
    void Squash(float strength, float timeScale);
    // The enemy a collider belongs to: its body's, else its own object's or
    // the nearest parent's.
    static EnemyScript* FromCollider(eng::Collider2D& collider);

protected:
    // The enemy's share of the common frame, for kinds that replace onUpdate.
    void updateSlowDown(float dt);
    void updateEntryGate();
    void updateTint();
    void driftTowardPlayer(float dt);
    void startSlowEndTint();

    eng::Ref<eng::Camera> camera_;
    bool activated_ = false;
    eng::Tween hitFlash_;
    eng::Tween freezeTint_;
};

}  // namespace rs
