#pragma once
// What every weapon shares, whatever its shot type: the fire-rate and
// damage upgrades, where shots leave and under what they go, and the timer.
// The hero ticks its weapons on every physics step of a run; a weapon fires
// when its timer exceeds its period and starts counting again from 0, so the
// period in practice is the first whole number of physics steps beyond it.
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class SceneObject;
class CloneMap;
}  // namespace eng

namespace rs {

class UpgradeData;
class PowerUpManager;

class WeaponBase : public eng::Component {
public:
    static constexpr float kMinCadence = 0.005f;  // seconds: never a zero period

    float cadenceMul = 3;          // factor on the fire-rate upgrade's value
    float playerBulletSpeed = 10;  // units per second
    UpgradeData* cadencyUpgradeData = nullptr;
    UpgradeData* damageUpgradeData = nullptr;  // may be empty
    eng::Ref<eng::SceneObject> shootingPos;
    eng::Ref<eng::SceneObject> bulletParent;
    float timer = 0;  // since the last shot
    // Where the power-ups are asked (lines, damage bonus, pierce, frost); the
    // run's manager when empty.
    eng::Ref<PowerUpManager> powerUpManager;

    // Times the weapon fired, and the shots it launched (automation reports).
    int shotsFired = 0;
    int bulletsFired = 0;

    virtual void Shoot() = 0;
    virtual float GetTimeToShoot() const = 0;

    // One physics step: true when the weapon fired.
    bool Tick();
    float GetUpgradedCadency() const;
    float GetAdditionalDamage() const;

    PowerUpManager* powerUps() const;
    eng::Vec3 shootingPoint() const;
    eng::Transform* shotParent() const;

    void remapReferences(const eng::CloneMap& map) override;
};

// A weapon firing copies of a shot template of type T.
template <class T>
class WeaponScript : public WeaponBase {
public:
    eng::Ref<T> bullet;  // the shot template
};

}  // namespace rs
