/*
 * Decides when a weapon fires and gives derived weapons their cadence, damage, shooting point and
 * parent for shots. Tick drives it all: it adds up time and calls the derived Shoot once the
 * derived GetTimeToShoot is exceeded.
 */
#include "player/weapon_base.h"

#include <algorithm>

#include "core/app.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "player/powerups/power_up_manager.h"
#include "progression/upgrade_data.h"

namespace rs {

bool WeaponBase::Tick() {
    timer += world().time().deltaTime;
    if (!(GetTimeToShoot() < timer)) return false;
    // The time beyond the period is dropped, not carried over: a period of 0.05 with steps of 0.02
    // fires at 0.06, so on every third step, and never twice in one step.
    timer = 0;
    Shoot();
    ++shotsFired;
    return true;
}

float WeaponBase::GetUpgradedCadency() const {
    // With no upgrade set the factor is 1, so the default cadenceMul of 3 means 3 seconds between
    // shots.
    const float value = cadencyUpgradeData ? cadencyUpgradeData->value() : 1.0f;
    return std::max(cadenceMul * value, kMinCadence);
}

float WeaponBase::GetAdditionalDamage() const {
    return damageUpgradeData ? static_cast<float>(damageUpgradeData->valueAccumulative()) : 0.0f;
}

PowerUpManager* WeaponBase::powerUps() const {
    // The weapon's own manager wins. Each link of the fallback is checked, so a weapon outside a
    // running game gets null.
    if (PowerUpManager* p = powerUpManager.get()) return p;
    const App* app = App::instance.get();
    const GameManager* game = app ? app->game.get() : nullptr;
    return game ? game->powerUpManager.get() : nullptr;
}

eng::Vec3 WeaponBase::shootingPoint() const {
    const eng::SceneObject* p = shootingPos.get();
    return p ? p->transform().position() : transform().position();
}

eng::Transform* WeaponBase::shotParent() const {
    eng::SceneObject* p = bulletParent.get();
    return p ? &p->transform() : nullptr;
}

// A cloned weapon must use the shooting point and parent of its own copy, or its shots would leave
// from the original.
void WeaponBase::remapReferences(const eng::CloneMap& map) {
    map.remap(shootingPos);
    map.remap(bulletParent);
}

}  // namespace rs
