/*
 * Supplies what hero weapons share: the attack sound, the boosted timing and damage, and Fire,
 * which launches one shot. Fire stamps speed and damage on the copy as it leaves, so an upgrade or
 * boost that changes later does not alter shots already in flight.
 */
#include "player/viking_weapon_script.h"

#include "player/powerups/power_up_data.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "util/sound_manager.h"

namespace rs {

bool VikingWeaponScript::abilityBoostActive() const { return abilityBoostPowerup && abilityBoostPowerup->active(); }

void VikingWeaponScript::Shoot() { SoundManager::PlaySound(SFXType::PlayerSpecialAttack); }

float VikingWeaponScript::GetTimeToShoot() const {
    const float c = GetUpgradedCadency();
    // The halving comes after the minimum cadence is applied, so a boosted weapon can go down to
    // 0.0025 seconds.
    return abilityBoostActive() ? c / 2 : c;
}

float VikingWeaponScript::AbilityBoostDamageMul() const { return scaleWeaponDamage * (abilityBoostActive() ? 2.0f : 1.0f); }

BulletScript* VikingWeaponScript::Fire(eng::Vec3 at, float angle, bool destroyOnEnd) {
    const BulletScript* blueprint = bullet.get();
    // Without a template nothing is created or counted, and the caller gets null.
    if (!blueprint) return nullptr;
    eng::SceneObject& copy = world().instantiate(blueprint->sceneObject(), shotParent());
    copy.transform().setPosition(at);
    // The look points up when unrotated: heading 90 needs no turn, heading 120 turns it by 30
    // degrees.
    copy.transform().setZAngle(angle - kStraightUp);
    BulletScript* shot = copy.getComponent<BulletScript>();
    if (!shot) return nullptr;
    shot->bulletVel = eng::mathf::direction(angle) * playerBulletSpeed;
    shot->weaponDamage = GetAdditionalDamage();
    shot->damageMul = AbilityBoostDamageMul();
    // The callback captures nothing and works on the shot it is handed, so it does not depend on
    // the weapon still existing.
    if (destroyOnEnd) shot->OnDestroy += [](BulletScript& s) { s.world().destroy(s.sceneObject()); };
    ++bulletsFired;
    return shot;
}

}  // namespace rs
