#pragma once
// A shot whose heading swings side to side: side × amplitude × sin(hz × t)
// degrees around its initial heading (hz in radians per second).
#include "player/bullet_script.h"

namespace rs {

class SineBullet : public eng::ComponentT<SineBullet, BulletScript> {
public:
    float lifeTime = 0;
    float hz = 5;
    float amplitude = 20;  // degrees
    float side = 1;
    float lastAngle = 0;

    void onCreate() override { StartStep(); }
    void UpdateMovement() override;
};

}  // namespace rs
