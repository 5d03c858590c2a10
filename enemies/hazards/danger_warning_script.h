#pragma once
// The sign that precedes a strike. Its animation calls FinishSpawn when the
// sign has finished appearing: that is the moment the strike fires (the
// template wires `finishedEvent` to the strike's Fire). The sign fades out a
// little later.
#include "enemies/hazards/wired_call.h"
#include "engine/core/signal.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Animator;
}

namespace rs {

class DangerWarningScript : public eng::ComponentT<DangerWarningScript> {
public:
    static constexpr const char* kFinishSpawnEvent = "FinishSpawn";  // animation event
    static constexpr const char* kFadeOutTrigger = "FadeOut";

    eng::Ref<eng::Animator> animator;  // own animator when not set
    eng::Signal<> finishedAction;
    WiredEvent finishedEvent;
    float delayedFadeout = 0.5f;  // seconds

    void FinishSpawn();

    void onCreate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task fadeOutLater();
};

}  // namespace rs
