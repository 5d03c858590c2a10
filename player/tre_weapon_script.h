#pragma once
// A fan of shots centred on straight up, each in the middle of its sector.
#include "player/viking_weapon_script.h"

namespace rs {

class TREWeaponScript : public eng::ComponentT<TREWeaponScript, VikingWeaponScript> {
public:
    int bulletCount = 6;
    float coneAngle = 30;  // degrees

    float AngleOf(int index) const;
    void Shoot() override;
};

}  // namespace rs
