/*
 * Turns the upgraded cadence into a volley period and a line count, then launches that many shots
 * from a pool. The pool's callbacks, set in onStart, create, hide and wake shots; Shoot() fills in
 * each popped shot and subscribes to its OnDestroy, which leads through PoolBullet back to the
 * pool. Bonus and additional lines widen a volley without lengthening the period.
 */
#include "player/main_weapon_script.h"

#include <cmath>

#include "player/powerups/power_up_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "util/sound_manager.h"

namespace rs {

void MainWeaponScript::onStart() {
    playerBulletsPool.Blueprint = bullet;
    // The callback holds a Ref, so a call after this weapon is gone returns null instead of using
    // a dangling pointer.
    eng::Ref<MainWeaponScript> self(this);
    playerBulletsPool.CreateFunction = [self](MainBulletScript* blueprint) -> MainBulletScript* {
        MainWeaponScript* w = self.get();
        if (!w || !blueprint) return nullptr;
        return w->world().instantiate(blueprint->sceneObject(), w->shotParent()).getComponent<MainBulletScript>();
    };
    playerBulletsPool.OnPush = [](MainBulletScript* shot) {
        if (shot) shot->sceneObject().setActive(false);
    };
    playerBulletsPool.OnPop = [](MainBulletScript* shot) {
        if (!shot) return;
        shot->sceneObject().setActive(true);
        // Shoot() subscribes again at each launch; without the clear, a reused shot would be
        // pushed back once more for each earlier flight.
        shot->OnDestroy.clear();
    };
    if (bullet) playerBulletsPool.Populate(prewarmShots);
}

int MainWeaponScript::GetMinLinesToFit(float shootingCadency) const {
    // With a limit of 0.1 s, a cadence of 0.04 s gives ceil(2.5) = 3 lines every 0.12 s, and 0.25
    // s gives ceil(0.4) = 1 line every 0.25 s. The cadence must be above zero.
    return static_cast<int>(std::ceil(limitPerLine / shootingCadency));
}

float MainWeaponScript::GetTimeToShoot() const {
    const float c = GetUpgradedCadency();
    return TimeToShootWithLines(GetMinLinesToFit(c), c);
}

int MainWeaponScript::LinesPerVolley() const {
    const PowerUpManager* boosts = powerUps();
    return GetMinLinesToFit(GetUpgradedCadency()) + (boosts ? boosts->GetShootingLinesBouns() : 0) +
           additionalLines;
}

void MainWeaponScript::PoolBullet(BulletScript& shot) {
    if (auto* main = dynamic_cast<MainBulletScript*>(&shot)) playerBulletsPool.Push(main);
}

void MainWeaponScript::Shoot() {
    SoundManager::PlaySound(SFXType::PlayerAttack);
    const PowerUpManager* boosts = powerUps();
    const int lines = LinesPerVolley();
    const int bonus = boosts ? boosts->GetDamageMulBonus() : 1;
    const bool pierce = boosts && boosts->IsPiercing();
    const bool frost = boosts && boosts->IsFrost();
    const MainBulletScript::Looks looks{bonus > 1, frost, pierce};
    const eng::Vec3 from = shootingPoint();
    const float damage = GetAdditionalDamage();
    eng::Ref<MainWeaponScript> self(this);
    for (int i = 0; i < lines; ++i) {
        MainBulletScript* shot = playerBulletsPool.Pop();
        if (!shot) continue;
        shot->transform().setPosition(from);
        shot->bulletVel = {0, playerBulletSpeed};
        shot->targetShiftX = from.x + GetBulletShift(spaceBetweenLines, lines, i);
        shot->weaponDamage = damage;
        shot->damageMul = static_cast<float>(bonus);
        shot->OnDestroy += [self](BulletScript& s) {
            if (MainWeaponScript* w = self.get()) w->PoolBullet(s);
        };
        shot->destroyOnEnemyDamage = !pierce;
        shot->slowEnemyOnHit = frost;
        shot->ApplySkin(looks);
        ++bulletsFired;
    }
}

}  // namespace rs
