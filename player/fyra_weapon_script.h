#pragma once
// A full radial burst, evenly spaced in whole degrees, the first pointing right.
#include "player/viking_weapon_script.h"

namespace rs {

class FYRAWeaponScript : public eng::ComponentT<FYRAWeaponScript, VikingWeaponScript> {
public:
    int bulletCount = 6;

    float AngleOf(int index) const;
    void Shoot() override;
};

}  // namespace rs
