#pragma once
// The bottom-bar button of the infinite mode: starts an infinite run for a
// hero the player has, or says the hero is still locked.
#include "engine/scene/component.h"

namespace rs {

class InfiniteModeButton : public eng::ComponentT<InfiniteModeButton> {
public:
    void OnClick();
};

}  // namespace rs
