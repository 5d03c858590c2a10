#pragma once
// One shot straight up.
#include "player/viking_weapon_script.h"

namespace rs {

class FEMWeaponScript : public eng::ComponentT<FEMWeaponScript, VikingWeaponScript> {
public:
    void Shoot() override;
};

}  // namespace rs
