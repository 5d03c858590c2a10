#pragma once
// A short message that rises from where it is shown and fades away, then
// hides itself (the energy a run costs, leaving the play button).
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace rs {

class RiseAndFade : public eng::ComponentT<RiseAndFade> {
public:
    float rise = 220;      // canvas units
    float seconds = 0.9f;  // real time

    void onCreate() override;
    void onEnable() override;

private:
    eng::Vec2 home_{0, 0};
};

}  // namespace rs
