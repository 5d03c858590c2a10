#pragma once
// Times a shooter's shots by its attack clip: the shooter's requests no
// longer shoot at once; the clip's "Shoot" event does, at the frame the
// creature lets go. A death that cuts the clip short cancels the shot.
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace rs {

class ShotOnAnimationEvent : public eng::ComponentT<ShotOnAnimationEvent> {
public:
    // After the shooter's own creation (add it after the shooter).
    void onCreate() override;

private:
    eng::Signal<> requests_;
};

}  // namespace rs
