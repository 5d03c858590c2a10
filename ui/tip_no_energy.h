#pragma once
// The no-energy tip's bounce: a quick swell and a slower settle, so a second
// tap on the play button is seen to be refused again.
#include "engine/scene/component.h"

namespace rs {

class Tip_noEnergy : public eng::ComponentT<Tip_noEnergy> {
public:
    static constexpr float kBounceScale = 1.1f;
    static constexpr float kBounceUpSeconds = 0.02f;
    static constexpr float kBounceDownSeconds = 0.2f;

    void Bounce();
    // Bounces each time the tip is shown.
    void onEnable() override { Bounce(); }
};

}  // namespace rs
