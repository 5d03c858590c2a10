#pragma once
// Hides its own object: for a close button or a backdrop that dismisses a panel.
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace rs {

class HidePanel : public eng::ComponentT<HidePanel> {
public:
    void DeActive() { sceneObject().setActive(false); }
};

}  // namespace rs
