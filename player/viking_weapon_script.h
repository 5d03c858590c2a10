#pragma once
// Base of the heroes' own weapons. Their shots are fresh copies (not pooled)
// that destroy themselves when they end. The ability boost halves the time
// between shots and doubles their damage factor.
#include "player/bullet_script.h"
#include "player/weapon_base.h"

namespace rs {

class PowerUpData;


class VikingWeaponScript : public WeaponScript<BulletScript> {
public:
    static constexpr float kStraightUp = 90;  // degrees

    PowerUpData* abilityBoostPowerup = nullptr;
    float scaleWeaponDamage = 1;

    // Plays the special-attack sound; the weapons fire after it.
    void Shoot() override;
    float GetTimeToShoot() const override;
    float AbilityBoostDamageMul() const;
    bool abilityBoostActive() const;

protected:
    // A copy of the shot template at `at`, heading `angle` degrees (90 is
    // straight up) and turned to face it, owned by this weapon's damage.
    // With `destroyOnEnd` its end destroys it.
    BulletScript* Fire(eng::Vec3 at, float angle, bool destroyOnEnd = true);
};

}  // namespace rs
