#pragma once
// A panel that pops in when shown: a little small, then its size, on real time.
#include "engine/scene/component.h"

namespace rs {

class PopIn : public eng::ComponentT<PopIn> {
public:
    float from = 0.85f;
    float seconds = 0.18f;

    void onEnable() override;
};

}  // namespace rs
