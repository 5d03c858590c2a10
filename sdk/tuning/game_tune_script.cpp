/*
 * The first live component becomes the shared instance and its object survives scene loads; a
 * later duplicate destroys its own object, while an instance already pending destruction is
 * replaced.
 */
#include "sdk/tuning/game_tune_script.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"

namespace rs {

void GameTuneScript::onCreate() {
    GameTuneScript* current = instance.get();
    if (current && current != this && !current->isPendingDestroy()) {
        eng::Log::warn("Destroying duplicate GameTuneScript object - only one is allowed!");
        world().destroy(sceneObject());
        return;
    }
    instance = eng::Ref<GameTuneScript>(this);
    world().dontDestroyOnLoad(sceneObject());
}

}  // namespace rs
