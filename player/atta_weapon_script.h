#pragma once
// Shots that orbit the hero, one more each period up to `maxBullets` alive.
#include <vector>

#include "engine/scene/object.h"
#include "player/viking_weapon_script.h"

namespace rs {

class ATTAWeaponScript : public eng::ComponentT<ATTAWeaponScript, VikingWeaponScript> {
public:
    static constexpr float kOrbitRaise = 0.25f;  // the circle's centre above the weapon

    float bulletRadius = 1;
    std::vector<eng::Ref<eng::SceneObject>> aliveBullets;
    int maxBullets = 9;

    int AliveCount();
    void Shoot() override;
};

}  // namespace rs
