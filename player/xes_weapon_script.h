#pragma once
// One shot at a random angle inside a cone around straight up; silent.
#include "player/viking_weapon_script.h"

namespace rs {

class XESWeaponScript : public eng::ComponentT<XESWeaponScript, VikingWeaponScript> {
public:
    float coneAngle = 30;  // degrees

    void Shoot() override;
};

}  // namespace rs
