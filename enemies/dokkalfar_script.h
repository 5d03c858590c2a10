#pragma once
// A dark-elf archer: instead of one aimed shot, a fan of shots spread over
// 45 degrees straight down.
#include "enemies/shooting_enemy.h"

namespace rs {

class DokkalfarScript : public eng::ComponentT<DokkalfarScript, ShootingEnemy> {
public:
    static constexpr float kFanDegrees = 45;
    static constexpr float kDownDegrees = 270;

    int bulletCount = 6;

    void ShootPlayer() override;
    // Direction of shot i of n, in degrees.
    static float FanAngle(int i, int n);
};

}  // namespace rs
