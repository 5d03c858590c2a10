#include "ui/game_scenes.h"

#include <memory>

#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "ui/loading_script.h"

namespace rs {

void registerGameScenes(eng::World& world, const eng::AssetDb& db, GameScenesOptions options) {
    eng::SceneManager& scenes = world.scenes();
    // Our scenes are built in code: a frame of progress each is plenty to show the bar move.
    scenes.framesPerLoad = 1;
    auto o = std::make_shared<GameScenesOptions>(std::move(options));
    const eng::AssetDb* assets = &db;
    scenes.registerScene(LoadingScript::kLoadScene, [](eng::World& w, eng::Scene&) { buildLoadingScreen(w); });
    scenes.registerScene(LoadingScript::kUiScene,
                         [o, assets](eng::World& w, eng::Scene&) { buildUiScene(w, *assets, o->ui); });
    scenes.registerScene(LoadingScript::kMainScene, [o, assets](eng::World& w, eng::Scene&) {
        RunScene run = buildRunScene(w, *assets, o->run);
        if (o->onMainBuilt) o->onMainBuilt(run);
    });
}

void startGameScenes(eng::World& world) { world.scenes().load(LoadingScript::kLoadScene); }

}  // namespace rs
