#pragma once
// One shot straight up, alternating left and right of the shooting point.
#include "player/viking_weapon_script.h"

namespace rs {

class TVAWeaponScript : public eng::ComponentT<TVAWeaponScript, VikingWeaponScript> {
public:
    float nextDirection = 1;  // side of the next shot, flipped after each
    float bulletOffset = 0.5f;

    void Shoot() override;
};

}  // namespace rs
