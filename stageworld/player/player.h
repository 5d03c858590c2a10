/*
 * Declares the component through which other stage code reads and drives the player. Getters
 * expose the state, the public methods change it and mostly raise a static signal, and the engine
 * overrides create, start, update and collide it. As the signals belong to the class, listeners
 * need no particular player to connect. Writing the public counters directly raises no signal.
 */
#pragma once
// The stage world's player: a life bar, a list of upgradable weapons that
// pickups raise and lower, one timer per power-up kind, shooting while a
// finger is down and the slide into slow motion when it is lifted.
#include <array>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "stageworld/player/power_up.h"

namespace eng {
class Animator;
class Body2D;
class Collider2D;
class SpriteRenderer;
class Task;
}  // namespace eng

namespace sw {

class APlayerWeapon;
class PlayerMagnet;
class PlayerShield;

class Player : public eng::ComponentT<Player> {
public:
    static eng::Signal<Player&>& onStartGame();
    static eng::Signal<Player&>& onDied();
    static eng::Signal<int>& onScoreChange();
    // Carries current life, then maximum life.
    static eng::Signal<float, float>& onLifeChange();
    static eng::Signal<int>& onCoinsChange();
    // True when shooting starts and false when the slide into slow motion begins; sent only on a
    // change.
    static eng::Signal<bool>& onMovingStateChange();
    // Carries the weapon id and the new total level, not that weapon's own level.
    static eng::Signal<int, int>& onWeaponUpgrade();
    static eng::Signal<int, int>& onWeaponDownGrade();
    // Carries the PowerUpType as an int; sent again when a running kind is picked up anew.
    static eng::Signal<int>& onPowerUpBegin();
    static eng::Signal<int>& onPowerUpEnd();

    // Limits the sum of upgrades over all weapons.
    static constexpr int kMaxWeaponsLevel = 5;

    int m_killCount = 0;
    int m_score = 0;
    int m_coins = 0;
    int diamonds = 0;
    // Acts like a finger held down, and keeps the update going while the player is dead or not
    // playing.
    bool forceShooting = false;
    eng::Ref<eng::SceneObject> m_skinParent;
    eng::Ref<PlayerShield> m_shield;
    eng::Ref<PlayerMagnet> m_magnet;
    bool resetAfterStage = true;
    // Means dead, not removed: the object stays and Resurect clears the flag.
    bool m_destroyed = false;
    // Upgrades held over all weapons. The base weapon adds nothing until it is upgraded.
    int m_weaponsLevel = 0;
    int m_bonusDamages = 1;
    // Gates movement, timers and shooting. Die clears it, Resurect sets it, and onStart leaves it
    // alone.
    bool isPlaying = false;
    bool isBossIncomming = false;
    eng::Color m_skinColor = eng::Color::white();
    // Where a finger may take the player (the field's width, the lower part of the view).
    eng::Vec2 m_minPosition{-3.2f, -4.4f};
    eng::Vec2 m_maxPosition{3.2f, 1.0f};

    // Reading.
    int score() const { return m_score; }
    int coins() const { return m_coins; }
    int killCount() const { return m_killCount; }
    float life() const { return m_life; }
    float maxLife() const { return m_maxLife; }
    bool isDead() const { return m_destroyed; }
    bool isInvincible() const { return m_isInvincible; }
    float damageMultiplier() const { return m_damageMultiplier; }
    int weaponsLevel() const { return m_weaponsLevel; }
    eng::Color skinColor() const { return m_skinColor; }
    int skinId() const { return m_skinId; }
    int currentUsedBullet() const { return m_currentUsedBullet; }
    // Seconds of world time left; an ended timer can rest slightly below zero.
    float powerUpTimer(PowerUpType t) const { return m_powerUpsTimers[size_t(t)]; }
    const std::vector<eng::Ref<eng::Component>>& weapons() const { return m_weapons; }
    APlayerWeapon* weapon(int index) const;
    int weaponCount() const { return int(m_weapons.size()); }
    bool moving() const { return m_bMoving; }
    int shotsFired() const { return m_shotsFired; }

    // Dressing and weapons.
    void Setup(int skinId);
    void AddWeapon(int id);
    void UpgradeWeapon(int id);
    void DowngradeWeapon(int id);
    void RemoveWeapon(int id);
    void ResetWeaponLevel();
    // Holds only until PowerDrink begins or ends, which sets the index to 1 or 0.
    void SetCurrentBulletType(int index) { m_currentUsedBullet = index; }
    void UpdateMaxHP();

    // Power-ups.
    void GetPowerUp(PowerUpType kind, float duration);
    void InvincibilityAfterRespawn(float time);

    // Life and takings.
    void setLife(float value);
    void TakeDamages(float damage);
    void Heal();
    void AddKill(int score);
    void GiveMoney(int value);
    // Unlike GiveMoney this raises no signal.
    void GiveDiamond(int value) { diamonds += value; }
    void DoubleCoins();
    void Resurect();
    void Die();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Collider2D& other) override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void startPowerUp(PowerUpType kind, float duration);
    void endPowerUp(PowerUpType kind);
    void followFinger();
    void developerKeys();
    APlayerWeapon* findWeapon(int id, bool last) const;
    void animate(eng::Animator* a, const char* trigger);
    eng::Task resurrection();

    float m_life = 10;
    float m_maxLife = 10;
    bool m_isInvincible = false;
    float m_damageMultiplier = 1;
    int m_currentUsedBullet = 0;
    int m_skinId = 0;
    // Tells a player wearing skin 0 from one with no body yet, as both have m_skinId 0.
    bool m_dressed = false;
    // Indexed by the enum's value, so the count must stay above the highest one: 8 needs 9 slots.
    std::array<float, kPowerUpTypeCount> m_powerUpsTimers{};
    // Order matters: the front entry is the base weapon, which downgrades and resets keep.
    std::vector<eng::Ref<eng::Component>> m_weapons;
    eng::Ref<eng::Animator> m_archerAnimator;  // the body's
    eng::Ref<eng::Animator> m_animator;        // the player object's own
    eng::Ref<eng::Body2D> m_rigidbody;
    // Starts true, so a first frame without a finger already reports the change to false.
    bool m_bMoving = true;
    int m_shotsFired = 0;
};

}  // namespace sw
