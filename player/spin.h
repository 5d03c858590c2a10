#pragma once
// Turns its object at a steady rate: thrown axes and hammers tumble. Only the
// look turns; a shot's flight follows its velocity.
#include "engine/scene/component.h"

namespace rs {

class Spin : public eng::ComponentT<Spin> {
public:
    float degreesPerSecond = 0;

    void onUpdate() override;
};

}  // namespace rs
