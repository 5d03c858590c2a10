#pragma once
// The "+" beside a balance: a tap target that does nothing on its own (the
// scene wires what it opens).
#include "engine/scene/component.h"

namespace rs {

class PlusButton : public eng::ComponentT<PlusButton> {
public:
    void OnClicked() {}
};

}  // namespace rs
