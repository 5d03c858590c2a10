#pragma once
// Turns its object about z at a steady speed.
#include "engine/scene/component.h"

namespace rs {

class SpinScript : public eng::ComponentT<SpinScript> {
public:
    float m_spinSpeed = 1;  // degrees per second, counter-clockwise

    void onUpdate() override;
};

}  // namespace rs
