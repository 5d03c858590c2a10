#pragma once
// The game's three scenes: "_Load" (the loading screen, first at launch),
// "UI" (the interface) and "Main" (the world of the runs), the last two
// loaded on top of the first, which then goes.
#include <functional>
#include <string>

#include "core/run_scene.h"
#include "ui/ui_scene.h"

namespace eng {
class AssetDb;
class World;
}  // namespace eng

namespace rs {

struct GameScenesOptions {
    UiSceneOptions ui;
    RunSceneOptions run;
    std::function<void(RunScene&)> onMainBuilt;  // the host's additions to the run (automation)
};

void registerGameScenes(eng::World& world, const eng::AssetDb& db, GameScenesOptions options);
// Builds "_Load" at once; the rest follows frame by frame.
void startGameScenes(eng::World& world);

}  // namespace rs
