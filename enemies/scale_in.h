#pragma once
// Grows its object from a speck to its authored scale when it starts, so
// something that appears out of nowhere reads as arriving.
#include "engine/scene/component.h"

namespace rs {

class ScaleIn : public eng::ComponentT<ScaleIn> {
public:
    static constexpr float kStartScale = 0.1f;

    float seconds = 0.3f;

    void onStart() override;
};

}  // namespace rs
