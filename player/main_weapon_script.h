#pragma once
// The weapon every hero carries: volleys of parallel straight shots from a
// pool. Down to `limitPerLine` seconds a better fire rate means faster
// volleys; past it, more lines per volley instead (a volley of L lines every
// L × cadence seconds, L the fewest lines that keep the period at or above
// the limit). Power-ups add lines, multiply damage and make shots pierce or
// freeze, and the shot's look follows them.
#include "player/main_bullet_script.h"
#include "player/weapon_base.h"
#include "util/simple_pool.h"

namespace rs {

class MainWeaponScript : public eng::ComponentT<MainWeaponScript, WeaponScript<MainBulletScript>> {
public:
    float limitPerLine = 0.1f;  // shortest period between volleys, seconds
    int additionalLines = 0;
    int prewarmShots = 48;  // made at start: more than a volley stream keeps in flight
    float spaceBetweenLines = 0.3f;
    SimplePool<MainBulletScript> playerBulletsPool;  // made when first activated

    void Shoot() override;
    float GetTimeToShoot() const override;
    void PoolBullet(BulletScript& shot);

    int GetMinLinesToFit(float shootingCadency) const;
    static float TimeToShootWithLines(int lineCount, float shootingCadency) {
        return static_cast<float>(lineCount) * shootingCadency;
    }
    static float GetLineStartShift(float spaceBetweenLines, int lineCount) {
        return -static_cast<float>(lineCount - 1) * spaceBetweenLines / 2;
    }
    static float GetBulletShift(float spaceBetweenLines, int lineCount, int lineIndex) {
        return static_cast<float>(lineIndex) * spaceBetweenLines + GetLineStartShift(spaceBetweenLines, lineCount);
    }
    // Lines of the next volley: the fit for the fire rate, the power-ups' bonus and the extra lines.
    int LinesPerVolley() const;

    void onStart() override;
};

}  // namespace rs
