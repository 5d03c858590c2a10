#pragma once
// A player's cannon: counts its own cadence and, when due, takes a shot from
// its own pool (made on its first tick) and launches it along its up.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "stageworld/common/object_pool.h"

namespace sw {

class AWeapon;

class AWeaponCanon : public eng::Component {
public:
    AWeaponCanon() = default;
    // The pool belongs to the cannon that made it.
    AWeaponCanon(const AWeaponCanon& o);
    ~AWeaponCanon() override;

    std::vector<std::string> m_bulletsPrefabs;  // templates
    float m_damages = 1;
    float m_cadency = 0.2f;  // seconds between shots
    float damageMultiplier = 1;
    float cadencyMultiplier = 1;
    bool autoShoot = true;

    virtual void Setup(AWeapon* weapon);
    virtual bool Tick();
    virtual void SmoothClear();
    virtual void Shoot();
    void FlushBullets();

    float fireTimer() const { return m_fireTimer; }
    void setFireTimer(float t) { m_fireTimer = t; }
    eng::SceneObject* owner() const { return m_owner.get(); }
    AWeapon* weapon() const;
    float damage() const { return m_damages; }
    float cadency() const { return m_cadency; }
    float dps() const { return m_cadency > 0 ? m_damages * damageMultiplier / m_cadency : 0; }
    ObjectPool* pool() const { return m_bulletsPool.get(); }
    int shotsFired() const { return m_shotsFired; }

    void onDestroy() override;

protected:
    void createPool();
    eng::Ref<eng::Component> m_weapon;
    eng::Ref<eng::SceneObject> m_owner;
    eng::Ref<eng::SceneObject> m_madeOwner;
    std::unique_ptr<ObjectPool> m_bulletsPool;
    float m_fireTimer = 0;
    int m_shotsFired = 0;
};

class RegularCanon : public eng::ComponentT<RegularCanon, AWeaponCanon> {
public:
    float m_velocity = 12;  // world units per second
    float m_delay = 0;      // seconds before the first shot

    void Setup(AWeapon* weapon) override;
    void Shoot() override;
    void SetTimer(float t) { m_fireTimer = t; }
};

}  // namespace sw
