/*
 * Declares one shared pickup life cycle and the kinds that plug into it. The base owns movement,
 * the magnet's pull, contact and removal; a kind supplies only its reward through Collect, and the
 * two that pick a type at random also extend onCreate.
 */
#pragma once
// What enemies drop: coins, diamonds, a life, a power-up or a weapon
// upgrade. A pickup bursts out, falls, is pulled by the magnet and is
// collected on contact with the player.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "stageworld/player/power_up.h"

namespace eng {
class Body2D;
class Collider2D;
class SpriteRenderer;
}  // namespace eng

namespace sw {

class Player;

class Collectible : public eng::Component {
public:
    float m_startSpeed = 4;
    // Applied to the body at start and set to 0 once a magnet takes hold.
    float m_gravityScale = 0.6f;
    eng::Ref<eng::SpriteRenderer> m_renderer;

    eng::SceneObject* target() const { return m_target.get(); }
    bool collected() const { return m_collected; }

    // An override has to call this version first, because it fills in the renderer and body.
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Collider2D& other) override;
    void remapReferences(const eng::CloneMap& map) override;

protected:
    // Called at most once, for a living player; counting and destruction follow in the base.
    virtual void Collect(Player& player) = 0;
    // Empty until a magnet touches the pickup, then the object it flies towards.
    eng::Ref<eng::SceneObject> m_target;
    eng::Ref<eng::Body2D> m_rigidbody;
    bool m_collected = false;
};

class Money : public eng::ComponentT<Money, Collectible> {
public:
    int m_baseValue = 1;
    int value() const { return m_baseValue; }

protected:
    void Collect(Player& player) override;
};

class Diamond : public eng::ComponentT<Diamond, Collectible> {
public:
    int m_baseValue = 1;
    int value() const { return m_baseValue; }

protected:
    void Collect(Player& player) override;
};

class LifeCollectible : public eng::ComponentT<LifeCollectible, Collectible> {
protected:
    void Collect(Player& player) override;
};

class PowerUpCollectible : public eng::ComponentT<PowerUpCollectible, Collectible> {
public:
    std::vector<PowerUpType> m_availableTypes;
    PowerUpType type() const { return m_type; }
    float duration() const { return m_duration; }
    void onCreate() override;

protected:
    void Collect(Player& player) override;

private:
    PowerUpType m_type = PowerUpType::PowerDrink;
    // Stands when no types are listed or there is no application manager.
    float m_duration = 8;
};

class PlayerWeaponUpgrade : public eng::ComponentT<PlayerWeaponUpgrade, Collectible> {
public:
    std::vector<int> m_availableTypes;       // weapon ids
    // The index is the weapon id itself, not the position in m_availableTypes.
    std::vector<std::string> m_typeSprites;  // by weapon id
    int weaponType() const { return m_weaponType; }
    void onCreate() override;

protected:
    void Collect(Player& player) override;

private:
    int m_weaponType = 0;
};

}  // namespace sw
