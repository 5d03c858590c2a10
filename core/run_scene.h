#pragma once
// Builds the run's scene objects: the event registry, the camera, the run
// controller (App, GameManager, GameTimeManager, music) and the managers it
// drives, wired to the loaded assets.
#include <string>

#include "core/app.h"
#include "core/events.h"
#include "core/game_manager.h"
#include "core/game_time_manager.h"
#include "engine/scene/scene_object.h"

namespace eng {
class AssetDb;
class ClipLibrary;
class World;
}  // namespace eng

namespace rs {

struct RunSceneOptions {
    const eng::ClipLibrary* clips = nullptr;  // music and effects; none in tests
    std::string dataDir;                      // the hero's templates and tuning; empty: whatever the world has
};

struct RunScene {
    eng::SceneObject* root = nullptr;
    Events* events = nullptr;
    App* app = nullptr;
    GameManager* game = nullptr;
    GameTimeManager* time = nullptr;
};

// Needs the assets loaded (loadCoreData). The lifecycle runs at once; the
// first starts run at the next frame.
RunScene buildRunScene(eng::World& world, const eng::AssetDb& db, const RunSceneOptions& options = {});

}  // namespace rs
