#pragma once
// Two shots straight up, one each side of the shooting point; weaving shots
// swing away from each other.
#include "player/viking_weapon_script.h"

namespace rs {

class TIOWeaponScript : public eng::ComponentT<TIOWeaponScript, VikingWeaponScript> {
public:
    int nextDirection = 1;  // flipped after each shot: back where it was after a volley
    float bulletOffset = 0.5f;

    void Shoot() override;
};

}  // namespace rs
