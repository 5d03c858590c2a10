#pragma once
// Switches an object on after one delay and off after another, each once in
// the component's life (both may happen in the same frame: on, then off).
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class SceneObject;
}

namespace rs {

class DeactivateAfterTime : public eng::ComponentT<DeactivateAfterTime> {
public:
    eng::Ref<eng::SceneObject> deactivatedObject;
    float activationTime = 0;    // scaled seconds
    float deactivationTime = 0;  // scaled seconds
    float timer = 0;             // since the component began updating
    bool deactivated = false;
    bool activated = false;

    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
