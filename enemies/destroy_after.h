#pragma once
// Removes its object a fixed time after it starts (one-shot effects).
#include "engine/scene/component.h"

namespace rs {

class DestroyAfter : public eng::ComponentT<DestroyAfter> {
public:
    float seconds = 1;

    void onStart() override;
};

}  // namespace rs
