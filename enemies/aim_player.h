#pragma once
// Steers its object sideways toward the hero, gently at first.
#include "enemies/hero.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class AimPlayer : public eng::ComponentT<AimPlayer> {
public:
    static constexpr float kGripPerSecond = 2;  // alpha growth
    static constexpr float kGain = 2;

    float maxTurn = 100;  // not read
    eng::Ref<PlayerScript> playerScript;
    float alpha = 0;

    void onCreate() override;
    void onUpdate() override;
};

}  // namespace rs
