#pragma once
// A shot that slows to a halt and bursts after a while.
#include "player/bullet_script.h"

namespace rs {

class StoppingBullet : public eng::ComponentT<StoppingBullet, BulletScript> {
public:
    float drag = 0.95f;         // velocity factor per second
    float timeToExplode = 2;    // seconds

    void onCreate() override { StartStep(); }
    void UpdateMovement() override;
};

}  // namespace rs
