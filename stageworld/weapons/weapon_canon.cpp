/*
 * Times the shots of one cannon and launches them from a pool it makes for itself. Setup links it
 * to a weapon and an owner, and Tick then fills the timer and calls Shoot once the cadency is
 * reached. The base Shoot just pays for the shot out of the timer; RegularCanon adds the launch.
 * Teardown is either gentle, leaving shots in flight, or a full flush that removes the pool.
 */
#include "stageworld/weapons/weapon_canon.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/shell/game_assets.h"
#include "stageworld/weapons/bullet.h"
#include "stageworld/weapons/weapon.h"

namespace sw {

// Weapon, owners and shot count also start afresh in a copy, so it needs its own Setup.
AWeaponCanon::AWeaponCanon(const AWeaponCanon& o)
    : eng::Component(o),
      m_bulletsPrefabs(o.m_bulletsPrefabs),
      m_damages(o.m_damages),
      m_cadency(o.m_cadency),
      damageMultiplier(o.damageMultiplier),
      cadencyMultiplier(o.cadencyMultiplier),
      autoShoot(o.autoShoot),
      m_fireTimer(o.m_fireTimer) {}

AWeaponCanon::~AWeaponCanon() = default;

AWeapon* AWeaponCanon::weapon() const { return dynamic_cast<AWeapon*>(m_weapon.get()); }

void AWeaponCanon::Setup(AWeapon* w) {
    if (!w) w = sceneObject().getComponentInParent<AWeapon>(true);
    m_weapon = w;
    eng::SceneObject* owner = w ? w->owner() : nullptr;
    if (!owner) {
        // No shooter to credit: one stand-in, made once.
        if (!m_madeOwner) m_madeOwner = &world().create(sceneObject().name() + "_owner", EntitiesParents::bullets());
        owner = m_madeOwner.get();
    }
    m_owner = owner;
}

void AWeaponCanon::createPool() {
    std::vector<eng::SceneObject*> models;
    for (const std::string& name : m_bulletsPrefabs)
        if (eng::SceneObject* t = GameAssets::find(world(), name)) models.push_back(t);
    eng::SceneObject& parent = world().create(sceneObject().name() + "_Bullets", EntitiesParents::bullets());
    // Room for about one second of fire, at least 2: cadency 0.25 gives 4, while 0.8 gives 1,
    // raised to 2.
    const int size = std::max(m_cadency > 0 ? int(1.0f / m_cadency) : 0, 2);
    m_bulletsPool = std::make_unique<ObjectPool>(world(), std::move(models), size, true, &parent);
}

bool AWeaponCanon::Tick() {
    if (!isActiveAndEnabled()) return false;
    if (!m_bulletsPool) createPool();
    // The tick that fills the timer does not fire; the next one does, and adds no time.
    if (m_fireTimer < m_cadency) {
        const AWeapon* w = weapon();
        m_fireTimer += world().time().deltaTime * (w ? w->cadencyMultiplier : 1.0f) * cadencyMultiplier;
        return false;
    }
    if (!autoShoot) return false;
    Shoot();
    return true;
}

// Subtracting keeps the overshoot: 0.23 at cadency 0.2 leaves 0.03 towards the next shot, so the
// average rate holds.
void AWeaponCanon::Shoot() { m_fireTimer -= m_cadency; }

void AWeaponCanon::SmoothClear() {
    if (m_bulletsPool) {
        m_bulletsPool->autoDestroy = true;
        if (m_bulletsPool->usedCount() == 0) m_bulletsPool->Flush();
    }
}

// Weapon and cannon both call this on destruction; the reset makes a second call do nothing. The
// parent is fetched first because the pool is gone afterwards.
void AWeaponCanon::FlushBullets() {
    if (!m_bulletsPool) return;
    eng::SceneObject* parent = m_bulletsPool->parent();
    m_bulletsPool->Flush();
    if (parent) world().destroy(*parent);
    m_bulletsPool.reset();
}

void AWeaponCanon::onDestroy() { FlushBullets(); }

void RegularCanon::Setup(AWeapon* w) {
    AWeaponCanon::Setup(w);
    // Starting below zero adds the delay to the first wait: delay 1 and cadency 0.2 need 1.2 on
    // the timer.
    m_fireTimer = -m_delay;
}

void RegularCanon::Shoot() {
    // Paid before the pool is asked, so a failed shot warns once per cadency and not on each tick.
    AWeaponCanon::Shoot();
    eng::SceneObject* obj = m_bulletsPool ? m_bulletsPool->GetRandom() : nullptr;
    Bullet* b = obj ? obj->getComponent<Bullet>() : nullptr;
    if (!b) {
        eng::Log::warn("RegularCanon - BulletsPool is empty");
        return;
    }
    const AWeapon* w = weapon();
    // Weapon 2, cannon 1.5 and damage 4 make 12. The player's own multiplier is left out because
    // the bullet applies it on the hit.
    const float damage = (w ? w->damageMultiplier : 1.0f) * damageMultiplier * m_damages;
    obj->transform().setPosition(transform().position());
    b->Setup(damage, owner());
    const eng::Vec3 up = transform().up();
    // Normalized after z is dropped, so a tilted cannon still shoots at the full m_velocity.
    b->Shoot(eng::Vec2{up.x, up.y}.normalized(), m_velocity);
    ++m_shotsFired;
}

}  // namespace sw
