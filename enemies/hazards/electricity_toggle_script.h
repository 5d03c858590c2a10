#pragma once
// Pulsing damage: the damage object comes on once every `timeToToggle`
// seconds and goes off again straight after, so it hurts in short pulses.
//
// A pulse stays on until a physics step has seen it: at 60 frames per second
// one frame in six runs no physics step, and a pulse that lasted only such a
// frame would never touch anything. The countdown forgives float rounding, so
// a period of a whole number of frames is exactly that many frames.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class ElectricityToggleScript : public eng::ComponentT<ElectricityToggleScript> {
public:
    static constexpr float kRoundingSlack = 1e-5f;  // seconds, as the engine's waits

    eng::Ref<eng::SceneObject> bulletDmgObject;
    float timeToToggle = 0.1f;  // seconds between pulses
    float timeLeftToActivate = 0;

    void onUpdate() override;
    void onPhysicsStep() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    bool seenByStep_ = false;  // a physics step ran while the pulse was on
};

}  // namespace rs
