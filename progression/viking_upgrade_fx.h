#pragma once
// The short effect over the hero after an upgrade: restarted on request and
// hidden again after a fixed number of frames.
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class VikingUpgradeFX : public eng::ComponentT<VikingUpgradeFX> {
public:
    static constexpr int kDefaultLimitTimerToHide = 180;

    eng::Ref<eng::ParticleSystem> parts;
    int timerToHide = 0;  // frames shown so far
    int limitTimerToHide = kDefaultLimitTimerToHide;

    // Deactivates and reactivates the effect, so it starts over.
    void ShowFX();

    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
