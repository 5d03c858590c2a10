#pragma once
// Every enemy of the stage world: life scaled by stage and level, damage to
// the player, invincibility until it has entered the field, death with its
// drops (coins, a power-up or a weapon upgrade), removal off the field.
#include "engine/core/signal.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "stageworld/common/curve.h"

namespace eng {
class Animator;
class Body2D;
class Collider2D;
}  // namespace eng

namespace sw {

class Player;

class AEnemy : public eng::ComponentT<AEnemy> {
public:
    // Every enemy's death or removal, once per enemy.
    static eng::Signal<AEnemy&>& onDied();

    float m_baseLife = 3;
    float m_lifeLevelScale = 1;
    float m_stageMinLifeMulitplier = 0.5f;
    float m_stageMaxLifeMultiplier = 3;
    float m_maxLife = 10;
    float m_baseDamages = 1;
    float m_damagesLevelScale = 1;
    float m_damages = 0;
    float m_speed = 1;
    float m_startAngle = 180;  // degrees; templates entering from the top use 270
    bool m_controledByCurves = false;
    Curve m_angleCurve;  // radians over time
    Curve m_speedCurve;
    float m_invicibilityDistance = 5.5f;
    float m_distanceToDestroy = -5;
    int m_score = 1;
    int m_baseCoins = 1;
    bool m_isSlow = false;
    bool m_canDamagePlayer = true;
    eng::Ref<eng::SceneObject> m_lifeBarFill;  // its x scale shows the life left
    eng::Ref<eng::SceneObject> m_lifeBar;
    int m_powerUpLootChance = 0;
    bool m_shouldDropCoins = true;
    eng::Ref<eng::SceneObject> bodytransform;  // parent of the death effect
    eng::Ref<eng::Animator> m_animator;
    bool deathEffect = true;
    eng::Signal<> onDiedLocal;

    // From the spawner, before the first frame.
    void Configure(float speedMultiplier, float waveMultiplier, bool canDropPowerUp);
    void SetTarget(Player* player);
    Player* target() const;

    virtual void TakeDamages(float damages, eng::SceneObject* damager);
    // The invincible player's contact.
    void Destroy(Player* damager);
    float life() const { return m_life; }
    void setLife(float value);
    float maxLife() const { return m_maxLife; }
    float damages() const { return m_damages; }
    float HealthPercent() const { return m_maxLife > 0 ? m_life / m_maxLife : 0; }
    bool isDead() const { return m_isDead; }
    bool invincible() const { return m_invincible; }
    int coinsToDrop() const { return m_coinsToDrop; }
    void setCoinsToDrop(int n) { m_coinsToDrop = n > 0 ? n : 0; }
    float waveMultiplier() const { return m_waveMultiplier; }
    float speedMultiplier() const { return m_speedMultiplier; }
    bool canDropPowerUp() const { return m_canDropPowerUp; }
    eng::Vec2 direction() const { return m_direction; }
    eng::Body2D* rigidbody() const;
    eng::SceneObject* damager() const { return m_damager.get(); }

    void PlayAttackAnimation();
    void DropCoinsFromAnimation();
    void DropCoins(int n);
    virtual void ScaleDifficulty();
    virtual void OnDied(float time);
    void OnChestDied(float time);
    virtual void CheckDeathLimits();
    void UpdateDirection();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Collider2D& other) override;
    void remapReferences(const eng::CloneMap& map) override;

protected:
    // Each death notice goes out once, however the death came.
    void raiseDeathNotices();
    void trigger(const char* name);
    void spawnDeathEffect(eng::SceneObject* parent);
    void dropLoot();
    void updateInvincibility();
    eng::SceneObject* instantiateDrop(const std::string& templateName, eng::Vec3 at);
    void setLifeBarVisible(bool v);

    float m_life = 10;
    float m_speedMultiplier = 1;
    bool m_canDropPowerUp = true;
    float m_waveMultiplier = 0;  // stage progress 0..1
    eng::Vec2 m_direction{0, -1};
    eng::Ref<eng::SceneObject> m_damager;
    eng::Ref<Player> m_target;
    bool m_invincible = false;
    eng::Ref<eng::Body2D> m_rigidbody;
    int m_coinsToDrop = 0;
    bool m_isDead = false;
    bool m_deathNoticed = false;
    float m_timeDelta = 0;
    bool m_disabledByShell = false;
};

}  // namespace sw
